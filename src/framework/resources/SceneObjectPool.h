#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

/// Reuses copies of one item template under one parent.
class SceneObjectPool {
public:
    SceneObjectPool(SceneObject& parent, std::string itemName) : m_ItemName(std::move(itemName)), m_Parent(parent) {}

    /// The copy that was given back last, switched on, or else a new one.
    SceneObject& GetPool();
    SceneObject& CreateObj();

    /// Switches it off and keeps it for reuse, unless it is kept already.
    void Recycle(SceneObject& obj);
    void RecycleAll();

    /// Destroys every copy; `Release` also forgets them.
    void DestoryAll() const;
    void Release();

private:
    std::vector<Ref<SceneObject>> m_ItemStack;
    std::vector<Ref<SceneObject>> m_ItemList;
    std::string m_ItemName;
    Ref<SceneObject> m_Parent;
};
