#pragma once

#include <string_view>

class Journal;
class Playtest;
class SceneObject;

/// Thrown in place of a tap when something has come up in front of what the bot was doing.
struct Interrupted {};

/// The bot's only way to act on the game: taps and drags through the real hit test, about one a second.
class Hands {
public:
    Hands(Playtest& played, Journal& kept) : game(played), journal(kept) {}

    void Wait(float seconds);
    /// Scrolls to the object if it is in a list. Gives way to a pop-up with `Interrupted`.
    void Tap(SceneObject& object);
    void Tap(std::string_view path);
    /// A tap on a pop-up itself.
    void Answer(std::string_view path);
    /// A tap where the tutorial points.
    void ObeyTutorial();

    /// Whether the panel of that name is on the screen. Much cheaper than looking for a path.
    static bool Sees(std::string_view panel);
    /// The frontmost panel that opened without being asked for; empty when there is none.
    static std::string_view PopUp();
    /// The visible object at a path that starts with a panel's name, or null.
    static SceneObject* TryFind(std::string_view path);
    static SceneObject& Find(std::string_view path);

private:
    void Press(SceneObject& object);
    void ScrollTo(const SceneObject& object);

    Playtest& game;
    Journal& journal;
    /// Only compared, since it may be gone.
    const void* lastTapped = nullptr;
    int repeats = 0;
};
