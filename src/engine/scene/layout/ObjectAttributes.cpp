/*
 * Parses the attributes that belong to an object itself and writes them through its own setters.
 * FindObjectAttribute hands out a plain function from the table, which the caller can keep and run
 * later with a value and an object. Anchors and rectangle points share one set of names.
 */
#include "engine/scene/layout/ObjectAttributes.h"

#include "engine/core/Strings.h"
#include "engine/scene/LayoutValue.h"

namespace {

// Lower left corner, then upper right, in shares with y pointing up. Equal corners make a point;
// differing ones span that axis, so "top-edge" runs from 0 to 1 across at height 1.
const std::pair<std::string_view, Rect> kAnchors[] = {
    {"centre", {{0.5, 0.5}, {0.5, 0.5}}}, {"top", {{0.5, 1}, {0.5, 1}}},     {"bottom", {{0.5, 0}, {0.5, 0}}},
    {"left", {{0, 0.5}, {0, 0.5}}},       {"right", {{1, 0.5}, {1, 0.5}}},   {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},      {"bottom-left", {{0, 0}, {0, 0}}}, {"bottom-right", {{1, 0}, {1, 0}}},
    {"fill", {{0, 0}, {1, 1}}},           {"fill-x", {{0, 0.5}, {1, 0.5}}},  {"fill-y", {{0.5, 0}, {0.5, 1}}},
    {"top-edge", {{0, 1}, {1, 1}}},       {"bottom-edge", {{0, 0}, {1, 0}}}, {"left-edge", {{0, 0}, {0, 1}}},
    {"right-edge", {{1, 0}, {1, 1}}}};

/// A name, a point "x y", or a span "x y, x y".
Rect ReadAnchors(const LayoutValue& value) {
    for (const auto& [name, anchors] : kAnchors) {
        if (name == value.text) return anchors;
    }
    const auto corners = ReadAs<std::vector<Vec2>>(value);
    // A single point serves as both corners: "0 1" gives {0, 1} twice. Braces evaluate from left
    // to right, so at(0) throws on an empty list before back() is reached.
    return {corners.at(0), corners.back()};
}

template <int Axis>
void SetOffset(const LayoutValue& value) {
    // Starts from the present offset, so that "x", "y" and "z" can be given separately without
    // resetting each other.
    Vec3 offset = value.object.Offset();
    Read(value, offset[Axis]);
    value.object.SetOffset(offset);
}

template <int Axis>
void SetExtraSize(const LayoutValue& value) {
    Vec2 size = value.object.ExtraSize();
    Read(value, size[Axis]);
    value.object.SetExtraSize(size);
}

void SetScale(const LayoutValue& value) {
    // Two numbers leave the depth at 1, so "2 3" becomes 2, 3, 1.
    const bool flat = Words(value.text).size() == 2;
    value.object.SetScale(flat ? Vec3{ReadAs<Vec2>(value), 1} : ReadAs<Vec3>(value));
}

void SetRotation(const LayoutValue& value) {
    // One number turns about z alone: "90" becomes 0, 0, 90.
    const bool flat = Words(value.text).size() == 1;
    value.object.SetAngles(flat ? Vec3{0, 0, ReadAs<float>(value)} : ReadAs<Vec3>(value));
}

constexpr std::pair<std::string_view, ObjectSetter> kAttributes[] = {
    {"x", SetOffset<0>},
    {"y", SetOffset<1>},
    {"z", SetOffset<2>},
    {"w", SetExtraSize<0>},
    {"h", SetExtraSize<1>},
    {"scale", SetScale},
    {"rotation", SetRotation},
    {"anchor", [](const LayoutValue& value) { value.object.SetAnchors(ReadAnchors(value)); }},
    {"pivot", [](const LayoutValue& value) { value.object.SetPivot(ReadRectPoint(value)); }},
    {"active", [](const LayoutValue& value) { value.object.SetActive(ReadAs<bool>(value)); }},
    {"tag", [](const LayoutValue& value) { Read(value, value.object.tag); }},
    {"layer", [](const LayoutValue& value) { Read(value, value.object.layer); }}};

}  // namespace

// Reduces a span to its middle, so "fill" gives 0.5, 0.5 and "bottom-edge" gives 0.5, 0, while a
// point such as "top-left" stays 0, 1.
Vec2 ReadRectPoint(const LayoutValue& value) {
    return ReadAnchors(value).Centre();
}

ObjectSetter FindObjectAttribute(std::string_view name) {
    for (const auto& [known, setter] : kAttributes) {
        if (known == name) return setter;
    }
    // Null tells the layout compiler to offer the attribute to the components instead.
    return nullptr;
}
