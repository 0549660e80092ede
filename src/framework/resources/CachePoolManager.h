#pragma once

#include <map>
#include <string>

#include "engine/scene/ComponentSingleton.h"
#include "framework/resources/Pool.h"
#include "framework/resources/ResourceType.h"

/// Named pools whose free copies wait far out of sight.
class CachePoolManager final : public ComponentSingleton<CachePoolManager> {
public:
    void OnCreated() override;

    /// Makes the pool unless it exists; the name is the template's path, or its name within a kind. A missing
    /// template is logged.
    void InitPool(const std::string& poolName, int size, PoolInflationType type) {
        AddPool(poolName, poolName, size, type);
    }
    void InitPool(const std::string& poolName, int size, ResourceType resouceType, PoolInflationType type);

    /// With `autoCreate` above 0 a missing pool is first made with that size. Null when there is no such pool.
    SceneObject* GetObjectFromPool(const std::string& poolName, bool autoActive, int autoCreate);

    /// An object of no pool stays where it is.
    void ReturnObjectToPool(SceneObject& go);
    void ReturnTransformToPool(SceneObject* t) {
        if (t) ReturnObjectToPool(*t);
    }

    /// Copies that are in use stay alive.
    void DestroyPool(const std::string& poolName);

private:
    void AddPool(const std::string& poolName, const std::string& path, int size, PoolInflationType type);

    std::map<std::string, Pool> poolDict;
};
