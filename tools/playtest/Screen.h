#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

class SceneObject;

/// Looks at the current world as a player would. Points are those of a shot, from the top left.
namespace Screen {

struct TapSpot {
    Vec2 point{0};
    std::string path;
};

/// Turns a point of a shot into the engine's, from the bottom left, or back.
Vec2 Flip(Vec2 point);

/// Each name of the path is the first visible match below the one before. Null when there is none.
SceneObject* TryFind(std::string_view path);
SceneObject* TryFind(std::string_view path, SceneObject& below);

/// The text of the object, or else the first visible one below it, without colour tags.
std::string TextOf(SceneObject& object);

/// What a tap at the point would go to, or null.
SceneObject* TakerAt(Vec2 point);

/// A point at which a tap reaches the object, its middle if possible. Throws when there is none.
Vec2 TapPointOf(SceneObject& object);

/// One spot for each object that would take a tap now, the frontmost first.
std::vector<TapSpot> TapSpots();

/// Prints what is visible at and below the object, one object a line.
void PrintTree(SceneObject& object, std::ostream& out);

}  // namespace Screen
