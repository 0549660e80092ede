#pragma once

#include "engine/scene/layout/ComponentCatalog.h"

// The classes that the game's layouts may name, one list for each folder.
void RegisterFrameworkComponents(ComponentCatalog& catalog);
void RegisterMuseumComponents(ComponentCatalog& catalog);
void RegisterExploreComponents(ComponentCatalog& catalog);
void RegisterPanelComponents(ComponentCatalog& catalog);
