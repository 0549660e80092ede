#pragma once

#include "museum/treasure/ItemLook.h"
