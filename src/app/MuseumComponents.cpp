#include "app/Components.h"

void RegisterMuseumComponents(ComponentCatalog& catalog) {
    catalog.Add<>();
}
