#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Random.h"
#include "engine/scene/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Singleton.h"

class Assets;
class AudioDevice;
class Clock;
class JavaBridge;
class Renderer;
struct DrawList;
struct Sprite;

/// What a world is handed from outside. All of it must outlive the world; the three devices may be null.
struct Platform {
    const Assets& assets;
    const Clock& clock;
    std::string dataFolder;
    std::uint64_t seed = 0;
    Renderer* renderer = nullptr;
    AudioDevice* audio = nullptr;
    JavaBridge* java = nullptr;
    /// A locale name such as "zh_CN", "zh_TW" or "en_US".
    std::string systemLanguage = "zh_CN";
    /// What the device's number format puts between the whole and the decimals, as UTF-8.
    std::string decimalSeparator = ".";
    std::string deviceId;
};

/// The current frame's place in time, in seconds. Game time is real time times `scale`.
struct FrameTime {
    std::int64_t frame = 0;
    float delta = 0;
    float realDelta = 0;
    double now = 0;
    double realNow = 0;
    float scale = 1;
};

/// What the game asks of the window that runs it.
struct RunSettings {
    int framesPerSecond = 30;
    bool runInBackground = true;
    bool keepScreenAwake = false;
};

/// One run of the game. It owns every scene, object and singleton, and steps them a frame at a time. There is one
/// world at a time; destroying it and making another on the same data folder is a restart.
class World {
public:
    static constexpr float kScreenWidth = 750;
    static constexpr float kMinScreenHeight = 1334;
    static constexpr float kMaxScreenHeight = 1668;

    explicit World(Platform platform);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();

    /// Runs one frame's logic.
    void Step(float realSeconds);

    /// Collects what the screen shows now; the list is valid until the next call.
    DrawList Draw();

    /// Tells every component that the program goes to the background or comes back.
    void SetPaused(bool paused);
    /// Asks whoever runs the frames to stop and call `Quit`.
    void RequestQuit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }
    /// Tells every component, once, that the program ends.
    void Quit();

    const FrameTime& Time() const { return time; }
    void SetTimeScale(float scale) { time.scale = scale; }
    /// The device's local time.
    DateTime Now() const;

    Vec2 ScreenSize() const { return {kScreenWidth, screenHeight}; }
    void SetScreenHeight(float height);

    const Platform& GetPlatform() const { return platform; }
    const Assets& GetAssets() const { return platform.assets; }
    const std::string& DataFolder() const { return platform.dataFolder; }
    Renderer* GetRenderer() const { return platform.renderer; }
    void SetRenderer(Renderer* renderer) { platform.renderer = renderer; }
    Input& GetInput() { return input; }
    /// The source of every chance in the game's rules.
    Random& GetRandom() { return random; }
    /// A second source for sparks and looks, so that art never changes the course of a game.
    Random& CosmeticRandom() { return cosmeticRandom; }
    /// Null when there is no such sprite.
    const Sprite* FindSprite(std::string_view name) const;

    RunSettings settings;

    // Scenes. A scene is an object whose children are the scene's roots.

    /// Builds the layout "Scenes/<name>" beside the loaded scenes and makes it the active one.
    SceneObject& LoadScene(const std::string& name);
    /// Destroys the loaded scenes at once; objects kept across scenes stay.
    void UnloadScenes();
    SceneObject* FindScene(std::string_view name) const;
    /// Where objects without a parent go. It is nameless while no scene is loaded.
    SceneObject& ActiveScene();
    void SetActiveScene(SceneObject& scene) { activeScene = scene; }

    /// Above all scenes and the objects kept across them.
    SceneObject& Root() const { return *root; }
    /// Looks in the scenes first and then among the objects kept across them.
    SceneObject* TryFind(std::string_view path) const { return root->TryFind(path); }
    SceneObject& Find(std::string_view path) const { return root->Find(path); }
    int CountObjects() const;

private:
    friend class Component;
    friend class SceneObject;
    friend void* detail::CreateSingleton(std::atomic<void*>&, void* (*)(), void (*)(void*));

    SceneObject& AddScene(std::string name);
    void StartNewComponents();
    void RunStep(const std::vector<Component*>& list, void (Component::*step)());
    void Sweep();

    Platform platform;
    FrameTime time;
    Input input;
    Random random;
    Random cosmeticRandom;
    float screenHeight = kMinScreenHeight;
    bool quitRequested = false;
    bool hasQuit = false;

    std::unique_ptr<SceneObject> root;
    SceneObject* lasting = nullptr;
    Ref<SceneObject> activeScene;
    std::vector<std::function<void()>> singletonEnds;

    // Destroyed things keep their memory until `Sweep`, so these lists and running callbacks never dangle.
    std::vector<Component*> unstarted;
    std::vector<Component*> frameList;
    std::vector<Component*> animateList;
    std::vector<Component*> afterFrameList;
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<std::unique_ptr<SceneObject>> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;
};

/// Seconds of game time that this frame lasts.
inline float FrameSeconds() {
    return World::Current().Time().delta;
}

/// The source of every chance in the game's rules.
inline Random& Chance() {
    return World::Current().GetRandom();
}
