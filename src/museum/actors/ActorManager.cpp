/*
 * Keeps a list of copies for each actor template, so that actors can be destroyed singly or all
 * together.
 */
#include "museum/actors/ActorManager.h"

#include "config/MuseumTables.h"
#include "framework/debug/DebugConsole.h"
#include "framework/resources/ResourceManager.h"
#include "museum/actors/BaseActor.h"

SceneObject& ActorManager::CreateObject(const CustomerConfigData& configData) {
    SceneObject& copy =
        ResourceManager::Instance().GetResourceInstantiate(configData.icon, &Object(), ResourceType::ActorScene);
    // The key is the template's name, while `DestroyActor` searches by the object's name, so the
    // two must match for a copy to be found.
    actorPool[configData.icon].emplace_back(copy);
    return copy;
}

bool ActorManager::DestroyActor(SceneObject* go) {
    if (!go) return false;
    if (auto* actor = go->TryGet<BaseActor>()) {
        // `Release` comes first because it still needs the actor's controller, rig and bubble.
        actor->Release();
        actor->DestroyNow();
    }
    const auto copies = actorPool.find(go->name);
    const bool known = copies != actorPool.end();
    if (known && copies->second.empty()) return true;
    if (known) std::erase(copies->second, go);
    go->Destroy();
    return known;
}

void ActorManager::ReleasePool() {
    for (auto& [templateName, copies] : actorPool) {
        DebugConsole::DebugLogFormat("---------------------release actor res:{0}", templateName);
        for (; !copies.empty(); copies.pop_back()) {
            // A copy destroyed elsewhere leaves an empty reference, which is dropped without a
            // call.
            if (copies.back()) copies.back()->Destroy();
        }
    }
}
