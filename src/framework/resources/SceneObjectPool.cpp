/*
 * Hands out copies of one template and takes them back. `m_ItemList` holds every copy made, in use
 * or not, while `m_ItemStack` holds just the free ones.
 */
#include "framework/resources/SceneObjectPool.h"

#include <algorithm>

#include "framework/resources/ResourceManager.h"

SceneObject& SceneObjectPool::GetPool() {
    if (m_ItemStack.empty()) return CreateObj();
    const Ref<SceneObject> obj = m_ItemStack.back();
    m_ItemStack.pop_back();
    obj->Show();
    return *obj;
}

SceneObject& SceneObjectPool::CreateObj() {
    return *m_ItemList.emplace_back(
        ResourceManager::Instance().GetResourceInstantiate(m_ItemName, &*m_Parent, ResourceType::TemplateItem));
}

void SceneObjectPool::Recycle(SceneObject& obj) {
    // A copy stacked twice would go to two users at once.
    if (std::ranges::count(m_ItemStack, &obj, &Ref<SceneObject>::Get) > 0) return;
    obj.Hide();
    m_ItemStack.emplace_back(obj);
}

void SceneObjectPool::RecycleAll() {
    for (const Ref<SceneObject>& obj : m_ItemList) Recycle(*obj);
}

void SceneObjectPool::DestoryAll() const {
    for (const Ref<SceneObject>& obj : m_ItemList) {
        if (obj) obj->Destroy();
    }
}

// With both lists empty, the next `GetPool` makes a new copy.
void SceneObjectPool::Release() {
    DestoryAll();
    m_ItemList.clear();
    m_ItemStack.clear();
}
