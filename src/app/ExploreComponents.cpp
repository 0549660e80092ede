#include "app/Components.h"
#include "explore/board/MapBehaviour.h"
#include "explore/pawn/DieBehaviour.h"
#include "explore/pawn/ExploreMovePlayer.h"
#include "explore/screen/UI_Explore.h"

void RegisterExploreComponents(ComponentCatalog& catalog) {
    catalog.Add<MapBehaviour, ExploreMovePlayer, DieBehaviour, UI_Explore>();
}
