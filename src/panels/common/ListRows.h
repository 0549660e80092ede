#pragma once

#include "framework/widgets/ListRows.h"
