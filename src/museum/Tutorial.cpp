/*
 * Finds the tutorial overlay by its panel name, `UI_Guide`.
 */
#include "museum/Tutorial.h"

#include "framework/ui/UIManager.h"

Tutorial* Tutorial::Open() {
    return UIManager::Instance().GetResUI<Tutorial>("UI_Guide");
}
