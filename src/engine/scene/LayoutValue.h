#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/SceneObject.h"

struct Sprite;
enum class Ease;

/// The text of one attribute in a layout, and the object that it was written on.
struct LayoutValue {
    std::string_view text;
    SceneObject& object;

    /// The position of the text among `names`; any other text is an error.
    int IndexAmong(const std::vector<std::string_view>& names) const;

    /// The pieces between its commas.
    std::vector<LayoutValue> Pieces() const;

    /// The object that "@Name" or "@Name/Child" means: the first below this one or else below the nearest object above
    /// it that has one. "@" alone is this object.
    SceneObject& Target() const;

    /// The handler of that name on the nearest component above that has one, ready to call.
    std::function<void(float)> Handler() const;
};

// How each type of field is read. Add an overload to bind fields of another type.
void Read(const LayoutValue& value, std::string& field);
void Read(const LayoutValue& value, bool& field);
void Read(const LayoutValue& value, int& field);
void Read(const LayoutValue& value, float& field);
void Read(const LayoutValue& value, double& field);
/// One number stands for all axes; of three, the last may be left out and is then 0.
void Read(const LayoutValue& value, Vec2& field);
void Read(const LayoutValue& value, Vec3& field);
void Read(const LayoutValue& value, Color& field);
void Read(const LayoutValue& value, Ease& field);
void Read(const LayoutValue& value, const Sprite*& field);
void Read(const LayoutValue& value, Ref<SceneObject>& field);

template <class T>
void Read(const LayoutValue& value, Ref<T>& field) {
    field = value.Target().Get<T>();
}

template <class T>
void Read(const LayoutValue& value, std::optional<T>& field) {
    Read(value, field.emplace());
}

template <class T>
void Read(const LayoutValue& value, std::vector<T>& field) {
    field.clear();
    for (const LayoutValue& piece : value.Pieces()) Read(piece, field.emplace_back());
}

template <class T>
T ReadAs(const LayoutValue& value) {
    T result{};
    Read(value, result);
    return result;
}
