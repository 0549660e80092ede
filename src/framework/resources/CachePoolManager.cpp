/*
 * Keeps pools by name and hands their copies out and back. Each pool's root hangs under this
 * object, so the one shift in `OnCreated` takes the free copies away with it. A returned copy
 * finds its pool through the name in its `PoolObject` mark.
 */
#include "framework/resources/CachePoolManager.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/scene/layout/Layouts.h"

namespace {
constexpr float kFarAway = 9'999'999;
}

void CachePoolManager::OnCreated() {
    ComponentSingleton::OnCreated();
    Object().SetLocalPosition(Vec3{kFarAway});
}

// The kind only picks the folder. The pool is still filed under the bare name, so a second kind
// with the same name adds nothing.
void CachePoolManager::InitPool(const std::string& poolName, int size, ResourceType resouceType,
                                PoolInflationType type) {
    AddPool(poolName, fmt::format("{}/{}", FolderOf(resouceType), poolName), size, type);
}

SceneObject* CachePoolManager::GetObjectFromPool(const std::string& poolName, bool autoActive, int autoCreate) {
    // Does nothing when the pool exists, so callers can pass `autoCreate` every time.
    if (autoCreate > 0) InitPool(poolName, autoCreate, PoolInflationType::INCREMENT);
    const auto pool = poolDict.find(poolName);
    return pool != poolDict.end() ? pool->second.NextAvailableObject(autoActive) : nullptr;
}

void CachePoolManager::ReturnObjectToPool(SceneObject& go) {
    auto* mark = go.TryGet<PoolObject>();
    const auto pool = mark ? poolDict.find(mark->poolName) : poolDict.end();
    if (pool != poolDict.end()) pool->second.ReturnObjectToPool(*mark);
}

void CachePoolManager::DestroyPool(const std::string& poolName) {
    const auto pool = poolDict.extract(poolName);
    if (!pool) return;
    SceneObject& root = *pool.mapped().RootObj();
    // A copy that is in use hangs under the root until its user moves it.
    for (SceneObject* copy : root.Children()) {
        const auto* mark = copy->TryGet<PoolObject>();
        // Moved out so that destroying the root does not take it along. Its mark keeps the name,
        // so it can go back only if a pool of that name is made again.
        if (mark && !mark->isPooled) copy->SetParent(&Object());
    }
    root.Destroy();
}

void CachePoolManager::AddPool(const std::string& poolName, const std::string& path, int size, PoolInflationType type) {
    if (poolDict.contains(poolName)) return;
    const Template* original = Layouts::Instance().TryLoad(path);
    if (!original) return Log::Error(fmt::format("there is no template for the pool {}", poolName));
    poolDict.try_emplace(poolName, poolName, original, Object(), size, type);
}
