/*
 * Looks up the bound map key once, on creation, and writes the row's name into the text.
 */
#include "explore/departure/MapName.h"

#include "config/ConfigDataManager.h"
#include "config/ExpeditionTables.h"
#include "engine/scene/Bindings.h"
#include "engine/ui/Text.h"

void MapName::Describe(Bindings<MapName>& bind) {
    bind.Field("map", &MapName::map);
}

void MapName::OnCreated() {
    // A key without a row leaves the text as it was.
    if (const auto* row = Table<MapControlConfigDatabase>().GetDataByKey(map)) Object().Get<Text>().SetText(row->Name);
}
