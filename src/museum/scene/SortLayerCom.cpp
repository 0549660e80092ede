/*
 * Finds the drawable and joins the list that `GameManager` sorts, which then sets the order
 * through `SetSortLayer`.
 */
#include "museum/scene/SortLayerCom.h"

#include "engine/core/Error.h"
#include "engine/scene/Bindings.h"
#include "museum/scene/GameManager.h"

namespace {

constexpr int kHighestRaisableOrder = 48;

}  // namespace

void SortLayerCom::Describe(Bindings<SortLayerCom>& bind) {
    bind.Field("m_render", &SortLayerCom::m_render);
}

void SortLayerCom::OnStart() {
    // A "GFX" child replaces the bound drawable even when it has none itself; the check below then
    // fails.
    if (const SceneObject* look = Object().TryFind("GFX")) m_render = look->TryGet<Drawable>();
    if (!m_render) Fail("{} has nothing to sort", Object().Path());
    ReSetSortLayer();
}

void SortLayerCom::ReSetSortLayer() {
    GameManager::Instance().AddToSortList(Object());
}

void SortLayerCom::SetSortLayer(int layerDelta, LayerSetType type) {
    if (!m_render) return;
    if (type == LayerSetType::EQUAL) {
        m_render->order = layerDelta;
    } else if (m_render->order <= kHighestRaisableOrder) {
        m_render->order += layerDelta;
    }
}
