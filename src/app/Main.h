#pragma once

#include <optional>
#include <string>

#include "engine/scene/ComponentSingleton.h"

/// The backbone: it starts the managers in their order, takes the game from the splash into the museum, and drives
/// the managers that have no frame step of their own.
class Main final : public ComponentSingleton<Main> {
public:
    /// A step that fails ends the start-up: the screen says why, and no save is touched from then on.
    void StartGame();
    const std::optional<std::string>& Failure() const { return failure; }

    /// From the splash into the museum.
    void Init();

    void OnFrame() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    /// Writes the screen to "lastss.jpg" in the data folder, as PNG data.
    Routine CaptureScreen();
    void ScreenShot();

private:
    static void StartManagers();
    void ShowFailure() const;

    std::optional<std::string> failure;
    bool hasStarted = false;
    /// Until then the offline stamp is the last run's, and stays so if the player leaves at the splash.
    bool isInGame = false;
};
