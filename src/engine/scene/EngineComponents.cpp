/*
 * Adds the engine's own component classes to the catalog that it is given.
 */
#include "engine/scene/EngineComponents.h"

#include "engine/animation/Flipbook.h"
#include "engine/animation/Particles.h"
#include "engine/animation/Rig.h"
#include "engine/animation/Trail.h"
#include "engine/animation/Tweener.h"
#include "engine/render/Picture.h"
#include "engine/render/ViewModifiers.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Collider.h"

// The classes are template arguments, so a new one needs its header included above as well as its
// name here.
void RegisterEngineComponents(ComponentCatalog& catalog) {
    catalog.Add<Camera, Collider>();
    catalog.Add<Canvas, Clip, Opacity, DepthBand, Foot, Picture>();
    catalog.Add<Tweener, Rig, Particles, Trail, Flipbook>();
}
