#pragma once

#include "engine/scene/layout/ComponentCatalog.h"

/// Makes the engine's own components known to layouts.
void RegisterEngineComponents(ComponentCatalog& catalog);
