#include "app/Components.h"

void RegisterPanelComponents(ComponentCatalog& catalog) {
    catalog.Add<>();
}
