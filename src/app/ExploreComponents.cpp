/*
 * Enters the expedition's components in the catalog, from the board and its pawns through the
 * departure panels to the results, so that layouts can name them.
 */
#include "app/Components.h"
#include "explore/board/MapBehaviour.h"
#include "explore/departure/MapBackdrop.h"
#include "explore/departure/MapName.h"
#include "explore/departure/TeamLineUp.h"
#include "explore/departure/UI_LevelMapSelects.h"
#include "explore/departure/UI_StartExplore.h"
#include "explore/pawn/DieBehaviour.h"
#include "explore/pawn/ExploreMovePlayer.h"
#include "explore/results/ExploreDetailsItem.h"
#include "explore/results/ResultGoodsItem.h"
#include "explore/results/UI_ExploreDetails.h"
#include "explore/results/UI_ExploreOver.h"
#include "explore/screen/UI_Explore.h"

// Must run before a layout that names one of these classes is loaded. A new component needs its
// include and an entry here.
void RegisterExploreComponents(ComponentCatalog& catalog) {
    catalog.Add<MapBehaviour, ExploreMovePlayer, DieBehaviour, UI_Explore>();
    catalog.Add<UI_LevelMapSelects, UI_StartExplore, MapName, MapBackdrop, TeamLineUp>();
    catalog.Add<UI_ExploreDetails, UI_ExploreOver, ExploreDetailsItem, ResultGoodsItem>();
}
