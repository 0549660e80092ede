/*
 * Shows the child landscape for the chosen map, counting maps from 1: map 3 shows child 2.
 */
#include "explore/departure/MapBackdrop.h"

#include "framework/modules/GameModuleManager.h"
#include "framework/widgets/ListRows.h"
#include "museum/figures/FigureModule.h"

void MapBackdrop::Refresh() {
    ShowOnlyChild(Object(), Module<FigureModule>().MapLevel - 1);
}
