#include "museum/Lesson.h"

#include "framework/modules/GameModuleManager.h"
#include "museum/player/PlayerModule.h"
#include "museum/save/BuildingsStoreData.h"
#include "museum/save/PlayerStoreData.h"
#include "museum/scene/GameManager.h"
#include "museum/treasure/TreasureManager.h"

void Lesson::StartFirst() {
    // A game that ended between saving the placed exhibit and saving the step has nothing left to place.
    const ShowTableData* stand = TreasureManager::Instance().GetShowTableDataByID(kFirstStand);
    PlayerModule& player = Module<PlayerModule>();
    if (stand && stand->TreasureID != 0 && !player.Data().dicGuideData.contains(kBuilding))
        player.SaveGuideData(kBuilding);
    GameManager::Instance().EnterNewGame(kBuilding);
}

void Lesson::StartAfter(int previous, int lesson) {
    if (Module<PlayerModule>().IsNew(previous, lesson)) GameManager::Instance().EnterNewGame(lesson);
}
