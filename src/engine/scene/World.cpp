/*
 * Runs one game from start to end: builds the object tree, steps it frame by frame, and takes down
 * first the objects and then the singletons. Step sets the time, feeds the input, starts waiting
 * components and runs the three callback lists, with routines, tweens and arranging between them.
 * Sweep comes last, when no callback of the frame is still to run.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <mutex>

#include "engine/animation/Tweens.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/render/View.h"
#include "engine/render/loading/SpriteLibrary.h"
#include "engine/scene/Routines.h"
#include "engine/scene/layout/EngineComponents.h"
#include "engine/scene/layout/Layouts.h"
#include "engine/services/Clock.h"
#include "engine/ui/arrange/Arranger.h"
#include "engine/ui/pointer/PointerRouter.h"

namespace {

/// A stall counts as no more than this, so that nothing leaps when the machine wakes up.
constexpr float kLongestFrame = 1.0F / 3;

World* current = nullptr;
unsigned serial = 0;

}  // namespace

void* detail::CreateSingleton(std::atomic<void*>& slot, void* (*make)(), void (*destroy)(void*)) {
    // Recursive, because one manager's constructor may ask for another.
    static std::recursive_mutex mutex;
    const std::scoped_lock lock(mutex);
    // Instance reads the slot without the lock, so another thread may have filled it while this
    // one waited.
    if (!slot.load()) {
        World& world = World::Current();
        slot = make();
        // Added after make returns, so a manager that the constructor asked for is already in the
        // list and, as the list is ended from the back, outlives this one.
        world.singletonEnds.emplace_back([&slot, destroy] { destroy(slot.exchange(nullptr)); });
    }
    return slot;
}

unsigned detail::WorldSerial() {
    return serial;
}

World::World(Platform given) : platform(std::move(given)), random(platform.seed), cosmeticRandom(~platform.seed) {
    if (current) Fail("there can be only one world at a time");
    // Must come before the catalog is asked for below, because making a singleton calls Current.
    current = this;
    // The first world gets 1, which differs from the 0 that a PerWorld starts with.
    ++serial;
    root.reset(new SceneObject("the world"));
    root->isScene = true;
    lasting = &AddScene("lasting objects");
    RegisterEngineComponents(ComponentCatalog::Instance());
}

World::~World() {
    // The objects go while the singletons and Current still work, so their destructors can use
    // both.
    root.reset();
    deadComponents.clear();
    deadObjects.clear();
    while (!singletonEnds.empty()) {
        // Taken off the list before it runs, since an end that makes another singleton appends to
        // the same list; the loop then ends that one too.
        const std::function<void()> end = std::move(singletonEnds.back());
        singletonEnds.pop_back();
        end();
    }
    current = nullptr;
}

World& World::Current() {
    if (!current) Fail("there is no world");
    return *current;
}

void World::Step(float realSeconds) {
    ++time.frame;
    // A stall of 2 seconds counts as a third of one, and a negative time as 0. At scale 0.5 that
    // third moves game time by a sixth.
    time.realDelta = std::clamp(realSeconds, 0.0F, kLongestFrame);
    time.delta = time.realDelta * time.scale;
    time.realNow += time.realDelta;
    time.now += time.delta;

    input.BeginFrame();
    PointerRouter::Instance().Step(input);
    StartNewComponents();
    RunStep(frameList, &Component::OnFrame);
    Routines::Instance().Step();
    Tweens::Instance().Step(time.delta);
    RunStep(animateList, &Component::OnAnimate);
    Arranger::SettleAll();
    RunStep(afterFrameList, &Component::OnAfterFrame);
    Sweep();
}

DrawList World::Draw() {
    return View::Instance().Draw();
}

void World::SetPaused(bool paused) {
    for (Component* component : root->AllBelow<Component>()) {
        // The list was gathered beforehand, so an earlier callback may have destroyed this
        // component.
        if (component->IsAlive()) Attempt([=] { component->OnPause(paused); });
    }
}

void World::Quit() {
    if (std::exchange(hasQuit, true)) return;
    for (Component* component : root->AllBelow<Component>()) {
        if (component->IsAlive()) Attempt([=] { component->OnQuit(); });
    }
}

DateTime World::Now() const {
    return platform.clock.Now();
}

void World::SetScreenHeight(float height) {
    screenHeight = std::clamp(height, kMinScreenHeight, kMaxScreenHeight);
    // The screen's height enters places only when objects settle, so the whole tree is marked from
    // the root.
    root->MarkMoved();
}

const Sprite* World::FindSprite(std::string_view name) const {
    return SpriteLibrary::OfWorld().Find(name);
}

SceneObject& World::LoadScene(const std::string& name) {
    const Template& layout = Layouts::Instance().Load("Scenes/" + name);
    SceneObject& scene = AddScene(name);
    // Set before the layout is filled in, so that objects made without a parent meanwhile go to
    // this scene.
    activeScene = scene;
    layout.Fill(scene);
    return scene;
}

void World::UnloadScenes() {
    for (SceneObject* scene : root->Children()) {
        if (scene != lasting) scene->DestroyNow();
    }
}

SceneObject* World::FindScene(std::string_view name) const {
    const auto scene = std::ranges::find(root->children, name, &SceneObject::name);
    return scene != root->children.end() ? scene->get() : nullptr;
}

SceneObject& World::ActiveScene() {
    if (!activeScene || activeScene->dying) activeScene = AddScene("");
    return *activeScene;
}

int World::CountObjects() const {
    int count = 0;
    root->ForEach([&count](const SceneObject& object) { count += object.isScene ? 0 : 1; });
    return count;
}

SceneObject& World::AddScene(std::string name) {
    SceneObject& scene = SceneObject::Create(std::move(name), root.get());
    scene.isScene = true;
    // Keeps the lasting objects behind every scene in the child order, which lets a search from
    // the root reach the scenes first.
    if (lasting) lasting->MoveToFront();
    return scene;
}

void World::StartNewComponents() {
    // By index: a component that starts may add more, and those start in this frame too.
    bool anyStarted = false;
    for (std::size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i];
        // One that is not running stays in the list and is looked at again next frame.
        if (!component->running) continue;
        component->started = anyStarted = true;
        Attempt([component] { component->OnStart(); });
    }
    if (anyStarted) std::erase_if(unstarted, [](const Component* component) { return component->started; });
}

void World::RunStep(const std::vector<Component*>& list, void (Component::*step)()) {
    // The count is taken once, so a component that joins the list during the step waits for the
    // next frame.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i];
        if (component->running && component->started) Attempt([=] { (component->*step)(); });
    }
}

void World::Sweep() {
    // Destroying one thing may doom others, so this repeats until both lists stay empty.
    while (!doomedComponents.empty() || !doomedObjects.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
            if (component) component->DestroyNow();
        }
        for (const Ref<SceneObject>& object : std::exchange(doomedObjects, {})) {
            if (object) object->DestroyNow();
        }
    }
    // The lists must drop the dying components before these are freed below, as the test reads the
    // component itself.
    if (!deadComponents.empty()) {
        for (auto* list : {&unstarted, &frameList, &animateList, &afterFrameList}) {
            std::erase_if(*list, [](const Component* component) { return component->dying; });
        }
    }
    deadComponents.clear();
    deadObjects.clear();
}
