/*
 * Gathers what the object tree shows and draws it, the scene first and the interface over it.
 * Collect walks the tree from the root and refills `scene`, `interface` and `band`; the drawing
 * steps then read only those lists. Without a main camera the scene is left out and the background
 * is black. The returned draw list refers to the painter's own batches, so it must be used before
 * the next Draw.
 */
#include "engine/render/View.h"

#include <algorithm>
#include <climits>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/arrange/Arranger.h"
#include "engine/ui/text/Typeface.h"

std::vector<InterfaceItem> View::ListInterface() {
    Collect();
    return interface;
}

DrawList View::Draw() {
    const World& world = World::Current();
    Collect();
    Typeface::Instance().StartFrame();
    painter.Begin(world.ScreenSize(), world.GetRenderer() ? world.GetRenderer()->PixelDensity() : 1);
    const Camera* camera = Camera::TryMain();
    if (camera) DrawScene(camera->ToScreen());
    DrawInterface();
    return {world.ScreenSize(), Premultiplied(camera ? camera->background : Color::Black()), painter.Batches()};
}

void View::Collect() {
    // Has to come before the walk, which already reads positions.
    Arranger::SettleAll();
    scene.clear();
    interface.clear();
    band = nullptr;
    Visit(World::Current().Root(), {});
    // A stable sort keeps items of equal canvas order as the walk found them, parents before their
    // children.
    std::ranges::stable_sort(interface, {}, [](const InterfaceItem& item) { return *item.state.canvasOrder; });
}

// The state is passed by value, so what a modifier changes reaches this object and its descendants
// but not its siblings. Modifiers run in a pass of their own, so their place among the components
// does not matter to the drawables.
void View::Visit(SceneObject& object, ViewState state) {
    for (const auto& component : object.Components()) {
        const auto* modifier = dynamic_cast<const ViewModifier*>(component.get());
        if (modifier && modifier->IsRunning()) modifier->Modify(state);
    }
    if (state.canvasOrder) {
        interface.push_back({&object, state});
    } else {
        for (const auto& component : object.Components()) {
            if (!component->IsRunning()) continue;
            if (auto* drawable = dynamic_cast<Drawable*>(component.get())) {
                // Unless a modifier has set a foot, the object's own height says where it stands.
                scene.push_back({drawable, state.opacity, state.foot.value_or(object.Position().y)});
            } else if (const Component& other = *component; typeid(other) == typeid(DepthBand)) {
                // When several bands are running, the last one visited counts.
                band = static_cast<const DepthBand*>(&other);
            }
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i).IsActive()) Visit(object.Child(i), state);
    }
}

// All of a band shares one rank, or two when a curtain hangs in it, and is told apart by where it stands.
void View::SortScene() {
    const auto curtain = std::ranges::find_if(scene, [](const SceneItem& item) { return item.drawable->curtain; });
    // Without a curtain no order is greater than this, so the whole band gets the rank `from`.
    const int curtainOrder = curtain != scene.end() ? curtain->drawable->order : INT_MAX;
    for (SceneItem& item : scene) {
        const int order = item.drawable->order;
        if (band && band->Holds(order) && !item.drawable->curtain) {
            // In a band from 10 to 20 with a curtain of order 15, order 12 gets rank 10 and order
            // 18 gets rank 20, while the curtain keeps 15 and so hangs between them.
            item.rank = order > curtainOrder ? band->to : band->from;
        } else {
            item.rank = order;
            // Outside the band height must not count, so equal orders stay in tree order.
            item.foot = 0;
        }
    }
    // The foot is negated so that higher ones come first: of feet at 3 and 1, the one at 1 is
    // drawn later and in front.
    std::ranges::stable_sort(
        scene, {}, [](const SceneItem& item) { return std::tuple(item.rank, -item.foot, item.drawable->order); });
}

void View::DrawScene(const Affine& toScreen) {
    SortScene();
    // Begin does not reset the clip, so one left by the last interface item would otherwise cut
    // the scene.
    painter.clip.reset();
    for (const SceneItem& item : scene) {
        const Affine place = toScreen * item.drawable->Object().ToWorld();
        painter.placement = {place.x / Drawable::kUnitsPerWorldUnit, place.y / Drawable::kUnitsPerWorldUnit,
                             place.origin};
        painter.opacity = item.opacity;
        Attempt([&] { item.drawable->Draw(painter); });
    }
}

void View::DrawInterface() {
    for (const InterfaceItem& item : interface) {
        for (const auto& component : item.object->Components()) {
            auto* drawable = dynamic_cast<Drawable*>(component.get());
            if (!drawable || !drawable->IsRunning()) continue;
            const Affine& place = item.object->ToWorld();
            // Units here are screen units already, so unlike in the scene the axes are not
            // divided.
            painter.placement = {place.x, place.y, Vec2{place.origin} + item.state.nudge};
            painter.opacity = item.state.opacity;
            painter.brightness = item.state.brightness;
            painter.grey = item.state.grey;
            painter.clip = item.state.clip;
            Attempt([&] { drawable->Draw(painter); });
        }
    }
}
