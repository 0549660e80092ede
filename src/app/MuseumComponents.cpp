/*
 * Puts the museum scene's component types into the catalog before any scene is loaded, among them
 * StartMainGame, which binds the stands through BuildingManager once it starts in the loaded
 * museum.
 */
#include "app/Components.h"
#include "app/StartMainGame.h"
#include "museum/halls/BaseFacility.h"
#include "museum/halls/BuildingItem.h"
#include "museum/halls/HallCover.h"
#include "museum/halls/SceneClick.h"
#include "museum/halls/SceneClickCom.h"
#include "museum/scene/CameraMove.h"
#include "museum/scene/SortLayerCom.h"
#include "museum/scene/TextCom.h"
#include "museum/visitors/QueueUpCom.h"
#include "museum/visitors/VisitSpotCom.h"

void RegisterMuseumComponents(ComponentCatalog& catalog) {
    catalog.Add<StartMainGame, CameraMove, SortLayerCom, TextCom, AnimatedActor>();
    catalog.Add<BaseFacility, BuildingItem, HallCover, SceneClick, SceneClickCom>();
    catalog.Add<QueueUpCom, VisitSpotCom>();
}
