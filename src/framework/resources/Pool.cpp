/*
 * Stacks hidden copies of a template and hands out the one that was added last. New ones are
 * copied from the top of the stack, so one free copy has to remain there at all times.
 */
#include "framework/resources/Pool.h"

#include <algorithm>

#include "engine/scene/layout/Template.h"

Pool::Pool(std::string name, const Template* original, SceneObject& manager, int initialCount, PoolInflationType type)
    : inflationType(type), poolName(std::move(name)) {
    if (!original) return;
    rootObj = SceneObject::Create(poolName + "Pool", &manager);
    Add(original->Create(rootObj.Get()));
    // Comes on top of the copy made from the template: a count of 5 gives 6 free ones, and 0 gives
    // 2.
    Grow(std::max(initialCount, 1));
}

SceneObject* Pool::NextAvailableObject(bool autoActive) {
    const int free = static_cast<int>(availableObjStack.size());
    if (free == 0) return nullptr;
    // Has to come before the pop, since `Grow` copies the top. With 1 free and 5 in use, DOUBLE
    // adds 6 and makes 12 in all.
    if (free < 2) Grow(inflationType == PoolInflationType::INCREMENT ? 1 : free + std::max(objectsInUse, 0));
    const Ref<PoolObject> taken = availableObjStack.back();
    availableObjStack.pop_back();
    ++objectsInUse;
    taken->isPooled = false;
    if (autoActive) taken->Object().Show();
    return &taken->Object();
}

void Pool::ReturnObjectToPool(PoolObject& po) {
    if (po.poolName != poolName) return;
    --objectsInUse;
    if (!po.isPooled) Add(po.Object());
}

void Pool::Add(SceneObject& copy) {
    copy.Hide();
    copy.name = poolName;
    copy.SetParent(&*rootObj);
    auto& mark = copy.GetOrAdd<PoolObject>();
    mark.poolName = poolName;
    mark.isPooled = true;
    availableObjStack.emplace_back(mark);
}

void Pool::Grow(int count) {
    for (int i = 0; i < count; ++i) Add(availableObjStack.back()->Object().Copy(&*rootObj));
}
