/*
 * Fills the details panel once on entering, from state kept elsewhere. Members and their sums come
 * from `FigureModule`, and the power comes from `MapModule`. The winnings and the way back are
 * left to the base class.
 */
#include "explore/results/UI_ExploreDetails.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "explore/board/MapModule.h"
#include "explore/departure/TeamLineUp.h"
#include "explore/results/ExploreDetailsItem.h"
#include "framework/modules/GameModuleManager.h"
#include "framework/resources/AudioManager.h"
#include "museum/figures/FigureModule.h"

void UI_ExploreDetails::Enter() {
    ShowTeam();
    ShowPower();
    ShowWinnings();
    Find<Button>("CloseButton").onClick.Set([this] {
        PlaySound(Click::kClose);
        BackToUI();
    });
}

void UI_ExploreDetails::ShowTeam() {
    // Slots count from 0 and rows from 1, so slot 0 fills "Item1". The layout needs a row for
    // every slot, since the row is looked up before the member is checked.
    for (int slot = 0; slot < static_cast<int>(FigureModule::kTeamSize); ++slot) {
        const CharacterConfigData* member = TeamMember(slot);
        SceneObject& row = Find(fmt::format("Item{}", slot + 1));
        row.SetActive(member != nullptr);
        if (member) row.Get<ExploreDetailsItem>().Init(*member);
    }
    const auto& figures = Module<FigureModule>();
    // Takes the sums that the preparation panel stored and does not add up the team again.
    Find<Text>("BattlePowerTxt").SetText(std::to_string(figures.fight()));
    Find<Text>("WatchPowerTxt").SetText(std::to_string(figures.Watch()));
}

void UI_ExploreDetails::ShowPower() {
    const auto& map = Module<MapModule>();
    // The format drops needless decimals: 12.0 of 20 reads "12/20", while 12.5 reads "12.5/20".
    Find<Text>("BarValueTxt").SetText(fmt::format("{:g}/{}", map.CurrentPowerNumber, map.PowerMaxNumber));
    Find<Image>("sliderBar").SetFill(map.PowerShare());
}
