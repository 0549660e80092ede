#pragma once

#include "engine/render/Drawable.h"
#include "framework/display/Layers.h"

/// Enters its object in the museum's depth sort, which then sets the drawing order of its child "GFX" or, without
/// one, of the drawable that the layout names.
class SortLayerCom final : public Component {
public:
    static void Describe(Bindings<SortLayerCom>& bind);

    void OnStart() override;

    void ReSetSortLayer();
    /// An order above 48 is not raised any further.
    void SetSortLayer(int layerDelta, LayerSetType type);
    int GetSortLayer() const { return m_render->order; }

private:
    Ref<Drawable> m_render;
};
