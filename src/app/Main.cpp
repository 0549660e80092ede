#include "app/Main.h"

#include "app/DeveloperKeys.h"
#include "app/ExploreScene.h"
#include "app/MainScene.h"
#include "config/ConfigDataManager.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Routine.h"
#include "engine/scene/World.h"
#include "engine/scene/layout/Layouts.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/Localisation.h"
#include "engine/ui/Text.h"
#include "explore/board/MapManager.h"
#include "explore/board/MapModule.h"
#include "framework/adverts/SDKManager.h"
#include "framework/debug/DebugConsole.h"
#include "framework/resources/AudioManager.h"
#include "framework/resources/ResourceManager.h"
#include "framework/save/ConfigManager.h"
#include "framework/scenes/CSceneManager.h"
#include "framework/time/TimeDifferenceManager.h"
#include "framework/time/TimerManager.h"
#include "framework/ui/UIManager.h"
#include "museum/events/EventManager.h"
#include "museum/figures/FigureModule.h"
#include "museum/player/PlayerModule.h"
#include "museum/save/SaveFiles.h"
#include "museum/scene/GameManager.h"
#include "museum/scene/InputManager.h"
#include "museum/treasure/TreasureManager.h"

namespace {

constexpr float kOfflineStampPeriod = 1;

void StampOfflineTime() {
    Module<PlayerModule>().SetOfflineTime(TimeDifferenceManager::GetWebTime());
}

/// Lets the lower folders reach what lives above them.
void ConnectSeams() {
    Seam<PlayerAccount>::Connect([] { return &Module<PlayerModule>(); });
    UIManager::Instance().beforeClose = [] { EventManager::Instance().JudgeCanEventUI(); };
    Seam<BoardControl>::Connect([] { return &MapManager::Instance(); });
    Seam<PowerPool>::Connect([] { return &Module<MapModule>(); });
}

}  // namespace

void Main::StartGame() {
    World::Current().settings = {.framesPerSecond = 30, .runInBackground = true, .keepScreenAwake = true};
    try {
        ConnectSeams();
        StartManagers();
        hasStarted = true;
    } catch (const std::exception& error) {
        failure = error.what();
        ConfigManager::Instance().RefuseWrites();
        Log::Error("the game cannot start: " + *failure);
        ShowFailure();
    }
}

void Main::StartManagers() {
    DebugConsole::GetInstance();
    // Read before anything is written, so that a bad save or table leaves the data folder exactly as it was.
    CheckSaveFiles();
    ConfigDataManager::Instance();
    Localisation::Instance().Load();
    ConfigManager::Instance().Init();
    ResourceManager::Instance().Init();
    GameModuleManager::Instance().Init<PlayerModule, FigureModule, MapModule>();
    TimeDifferenceManager::Instance().Init();
    CSceneManager::Instance().Init<MainScene, ExploreScene>();
    UIManager::Instance().Init();
    AudioManager::Instance().Init();
    EventManager::Instance().Init();
    TreasureManager::Instance().Init();
}

// The splash goes with the first scene, so nothing leads on into the museum.
void Main::ShowFailure() const {
    World::Current().UnloadScenes();
    World::Current().LoadScene("StartFailed").Find<Text>("Reason").SetText(*failure);
}

void Main::Init() {
    isInGame = true;
    TimerManager::Instance().CreateTimer("SaveTime", 0, kOfflineStampPeriod, StampOfflineTime);
    AudioManager::Instance().setBgMusic(Module<PlayerModule>().BGMVolume() == 1);
    CSceneManager::SetCameraOrthographicSize();
    SDKManager::Instance().Init();
    SDKManager::LogEvent(EventId::GameLogIn, World::Current().GetPlatform().deviceId);
    CSceneManager::Instance().ChangeScene("MainScene");
}

// Each on its own, so that a fault in one never keeps the autosave from running.
void Main::OnFrame() {
    if (!hasStarted) return;
    Attempt([] { GameManager::Instance().MainUpdate(); });
    Attempt([] { UIManager::Instance().MainUpdate(); });
    Attempt([] { InputManager::Instance().MainUpdate(); });
    Attempt([] { GameModuleManager::Instance().MainUpdate(); });
    RunDeveloperKeys(World::Current().GetInput());
}

void Main::OnPause(bool paused) {
    if (paused) OnQuit();
}

void Main::OnQuit() {
    if (!hasStarted) return;
    if (isInGame) StampOfflineTime();
    // Only the player's file lags behind, unless a write failed: then this is the last chance for the others too.
    // Each on its own, so that one file that cannot be written does not cost the rest.
    Attempt([] { GameModuleManager::Instance().SaveGameData<PlayerModule>(); });
    Attempt([] { GameModuleManager::Instance().SaveGameData<FigureModule>(); });
    Attempt([] { TreasureManager::Instance().SaveData(); });
    Attempt([] { TreasureManager::Instance().SaveKnapsackData(); });
}

Routine Main::CaptureScreen() {
    const std::string path = World::Current().DataFolder() + "/lastss.jpg";
    Log::Info(path);
    co_await NextFrame{};
    if (Renderer* renderer = World::Current().GetRenderer()) {
        WriteFileAtomically(path, renderer->EncodePng(renderer->Capture(World::Current().Draw())));
    }
}

void Main::ScreenShot() {
    StartRoutine(CaptureScreen());
}
