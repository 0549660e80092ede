#include "museum/halls/HallCover.h"

#include <algorithm>

#include "engine/scene/Bindings.h"
#include "framework/modules/GameModuleManager.h"
#include "museum/player/PlayerModule.h"

void HallCover::Describe(Bindings<HallCover>& bind) {
    bind.Field("hall", &HallCover::hall);
}

// No spot is ever locked again, so it does not matter that a hidden cover stops looking.
void HallCover::OnFrame() {
    for (const ExhibitionStoreData& record : Module<PlayerModule>().GetSceneExhibitionDatas()) {
        if (record.ID == hall && std::ranges::any_of(record.VisitSpotDataList, &VisitSpotData::IsUnLock))
            Object().Hide();
    }
}
