#pragma once

#include <optional>
#include <string>
#include <vector>

class World;

/// Sets a fresh world up for the game and loads the first scene; the start-up itself runs in the first frame.
void LaunchGame(World& world);

/// Why the start-up ended early, if it did. The game then stands still and writes nothing.
std::optional<std::string> StartUpFailure(World& world);

// What the developers' tools ask of the game.
std::vector<std::string> VisiblePanels(World& world);
void OpenPanel(World& world, const std::string& name);
int CountVisitors(World& world);
