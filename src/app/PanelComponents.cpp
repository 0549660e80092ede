#include "app/Components.h"
#include "panels/backpack/PropItem.h"
#include "panels/backpack/UI_KnapsackProp.h"
#include "panels/events/EventPicture.h"
#include "panels/events/RewardRows.h"
#include "panels/events/UI_MakePropEvent.h"
#include "panels/events/UI_RandomEvent.h"
#include "panels/events/UI_RandomWaJueEvent.h"

void RegisterPanelComponents(ComponentCatalog& catalog) {
    catalog.Add<UI_RandomEvent, UI_RandomWaJueEvent, UI_MakePropEvent, EventPicture, RewardRows>();
    catalog.Add<UI_KnapsackProp, PropItem>();
}
