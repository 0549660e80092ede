#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

class Template;

enum class PoolInflationType { INCREMENT, DOUBLE };

/// Marks an object as belonging to a `Pool`.
struct PoolObject final : Component {
    std::string poolName;
    bool isPooled = false;
};

/// Copies of one template that wait, switched off, under a root of their own. It grows by copying a free copy, so it
/// never hands out its last one.
class Pool {
public:
    /// Without a template the pool stays empty.
    Pool(std::string poolName, const Template* original, SceneObject& manager, int initialCount,
         PoolInflationType type);

    SceneObject* NextAvailableObject(bool autoActive);
    /// A copy of another pool is ignored.
    void ReturnObjectToPool(PoolObject& po);
    SceneObject* RootObj() const { return rootObj.Get(); }

private:
    void Add(SceneObject& copy);
    void Grow(int count);

    std::vector<Ref<PoolObject>> availableObjStack;
    Ref<SceneObject> rootObj;
    PoolInflationType inflationType;
    std::string poolName;
    int objectsInUse = 0;
};
