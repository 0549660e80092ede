/*
 * Turns the text of layout attributes into typed values, object references and handler callbacks.
 * Numbers, colours and eases go through a parser whose optional result Required unwraps, or else
 * fails with the text quoted. References and handlers are looked up from the object that the text
 * was written on, then upwards through its parents. Pieces of a list keep that object, so
 * references in a list resolve just as single ones do.
 */
#include "engine/scene/LayoutValue.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/animation/Ease.h"
#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/scene/World.h"
#include "engine/scene/layout/ComponentCatalog.h"

namespace {

template <class T>
T Required(const std::optional<T>& parsed, std::string_view text, std::string_view kind) {
    if (!parsed) Fail("\"{}\" is not {}", text, kind);
    return *parsed;
}

Vec3 ReadAxes(std::string_view text, std::size_t most) {
    const std::vector<std::string_view> words = Words(text);
    // Checked before the loop, as there are only three axes to write to.
    if (words.empty() || words.size() > most) Fail("\"{}\" is not 1 to {} numbers", text, most);
    Vec3 axes{0};
    for (int i = 0; i < std::ssize(words); ++i) axes[i] = Required(ParseNumber<float>(words[i]), words[i], "a number");
    // With three axes, "2" becomes 2, 2, 2 while "1 2" becomes 1, 2, 0.
    return words.size() == 1 ? Vec3{axes.x} : axes;
}

}  // namespace

int LayoutValue::IndexAmong(const std::vector<std::string_view>& names) const {
    const auto found = std::ranges::find(names, text);
    if (found == names.end()) Fail("\"{}\" is not one of {}", text, fmt::join(names, ", "));
    return static_cast<int>(found - names.begin());
}

std::vector<LayoutValue> LayoutValue::Pieces() const {
    std::vector<LayoutValue> pieces;
    // Blank text is an empty list, not a list of one blank piece.
    if (Trim(text).empty()) return pieces;
    // Each piece is only a view, so it must not outlive the attribute's text.
    for (const std::string_view piece : Split(text, ',')) pieces.push_back({Trim(piece), object});
    return pieces;
}

SceneObject& LayoutValue::Target() const {
    if (!text.starts_with('@')) Fail("\"{}\" does not begin with @", text);
    const std::string_view path = text.substr(1);
    if (path.empty()) return object;
    for (SceneObject* above = &object; above; above = above->Parent()) {
        // What lies below an object is tried before its own name, so a child of the same name wins
        // over the object itself.
        if (SceneObject* found = above->TryFind(path)) return *found;
        if (above->name == path) return *above;
    }
    // The object may hang outside the active scene, so the scene is searched last; Find fails when
    // it has no match either.
    return World::Current().ActiveScene().Find(path);
}

std::function<void(float)> LayoutValue::Handler() const {
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        for (const auto& component : above->Components()) {
            // typeid needs the object itself, not the pointer, to give the component's actual
            // class.
            const Component& candidate = *component;
            const ComponentType* type = ComponentCatalog::Instance().Find(typeid(candidate));
            const ComponentType::Handler* handler = type ? type->FindHandler(text) : nullptr;
            if (!handler) continue;
            // The callback keeps a pointer into the type's list of handlers, so that list must not
            // grow while the callback is in use.
            return WhileAlive(candidate,
                              [handler, owner = component.get()](float value) { (*handler)(*owner, value); });
        }
    }
    Fail("no component here or above has the handler {}", text);
}

void Read(const LayoutValue& value, std::string& field) {
    field = value.text;
}
void Read(const LayoutValue& value, bool& field) {
    // Only these two words pass: "1" or "True" is an error.
    field = value.IndexAmong({"false", "true"}) == 1;
}
void Read(const LayoutValue& value, int& field) {
    field = Required(ParseNumber<int>(value.text), value.text, "a whole number");
}
void Read(const LayoutValue& value, float& field) {
    field = Required(ParseNumber<float>(value.text), value.text, "a number");
}
void Read(const LayoutValue& value, double& field) {
    field = Required(ParseNumber<double>(value.text), value.text, "a number");
}
void Read(const LayoutValue& value, Vec2& field) {
    field = ReadAxes(value.text, 2);
}
void Read(const LayoutValue& value, Vec3& field) {
    field = ReadAxes(value.text, 3);
}
void Read(const LayoutValue& value, Color& field) {
    field = Required(Color::Parse(value.text), value.text, "a colour");
}
void Read(const LayoutValue& value, Ease& field) {
    field = Required(EaseNamed(value.text), value.text, "an ease");
}
void Read(const LayoutValue& value, Ref<SceneObject>& field) {
    field = value.Target();
}

void Read(const LayoutValue& value, const Sprite*& field) {
    field = World::Current().FindSprite(value.text);
    // Empty text passes without an error, so a layout can leave the sprite blank.
    if (!field && !value.text.empty()) Fail("there is no sprite \"{}\"", value.text);
}
