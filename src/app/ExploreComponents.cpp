#include "app/Components.h"

void RegisterExploreComponents(ComponentCatalog& catalog) {
    catalog.Add<>();
}
