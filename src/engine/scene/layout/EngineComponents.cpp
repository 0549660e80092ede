/*
 * Lists the engine classes that a layout may name. The world's constructor runs it on that world's
 * own catalog, so the entries are made afresh with each world.
 */
#include "engine/scene/layout/EngineComponents.h"

#include "engine/animation/Flipbook.h"
#include "engine/animation/Motion.h"
#include "engine/animation/Particles.h"
#include "engine/animation/Rig.h"
#include "engine/animation/Trail.h"
#include "engine/fog/FogLantern.h"
#include "engine/fog/FogOfWar.h"
#include "engine/navigation/NavGrid.h"
#include "engine/navigation/PathFollower.h"
#include "engine/render/Picture.h"
#include "engine/render/ViewModifiers.h"
#include "engine/render/loading/Preloader.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Collider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/arrange/Grid.h"
#include "engine/ui/arrange/Stack.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TapArea.h"
#include "engine/ui/controls/TextInput.h"
#include "engine/ui/controls/Toggle.h"

void RegisterEngineComponents(ComponentCatalog& catalog) {
    // Each class is entered under the name taken from its type, so renaming a class here also
    // changes the name that layouts must use. Where a class has a Describe, Add runs it at once to
    // bind what layouts may set or call.
    catalog.Add<Camera, Collider>();
    catalog.Add<FogOfWar, FogLantern>();
    catalog.Add<Canvas, Clip, Opacity, DepthBand, Foot, Picture, Preloader>();
    catalog.Add<Motion, Rig, Particles, Trail, Flipbook>();
    catalog.Add<NavGrid, NavArea, PathFinder, PathFollower>();
    catalog.Add<Image, Text, Stack, Grid>();
    catalog.Add<Button, TapArea, Toggle, ToggleSet, Slider, TextInput, ScrollView>();
}
