#pragma once

#include <vector>

#include "engine/render/Painter.h"
#include "engine/render/ViewModifiers.h"
#include "engine/scene/Singleton.h"

class Drawable;

/// A visible object of the interface, with what it inherits.
struct InterfaceItem {
    SceneObject* object = nullptr;
    ViewState state;
};

/// Walks the visible objects and puts them in the order in which they are seen: the scene, then the canvases.
class View final : public Singleton<View> {
public:
    /// Every visible object under a canvas, back to front.
    std::vector<InterfaceItem> ListInterface();

    DrawList Draw();

private:
    struct SceneItem {
        Drawable* drawable = nullptr;
        float opacity = 1;
        float foot = 0;
        int rank = 0;
    };

    void Collect();
    void Visit(SceneObject& object, ViewState state);
    void SortScene();
    void DrawScene(const Affine& toScreen);
    void DrawInterface();

    Painter painter;
    std::vector<SceneItem> scene;
    std::vector<InterfaceItem> interface;
    const DepthBand* band = nullptr;
};
