/*
 * Fills the reward list. The number of rewards selects the group of rows, the rewards fill that
 * group in order, and the list and its dialog are then resized together.
 */
#include "panels/events/RewardRows.h"

#include <fmt/core.h>

#include "config/ConfigDataManager.h"
#include "config/ItemTables.h"
#include "engine/scene/Bindings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/modules/GameModuleManager.h"
#include "framework/widgets/ListRows.h"
#include "museum/treasure/ItemLook.h"

namespace {

void DrawRow(const SceneObject& row, EffectInfo reward) {
    const ItemConfigData& item = Table<ItemConfigDatabase>().Require(reward.EffectID);
    // Gains get a plus sign and the shortened form; losses and zero are written out in full, so -5
    // stays "-5".
    const std::string amount = reward.EffectValue > 0 ? "+" + GameModuleManager::CountToKorM(reward.EffectValue)
                                                      : std::to_string(reward.EffectValue);
    row.Child(0).Get<Image>().SetSprite(ItemFrame(item));
    row.Child(1).Get<Image>().SetSprite(ItemIcon(item));
    row.Child(2).Get<Text>().SetText(fmt::format("{} <color=#2AFF00>{}</color>", item.ItemName, amount));
}

}  // namespace

void RewardRows::Describe(Bindings<RewardRows>& bind) {
    bind.Field("dialog", &RewardRows::dialog);
    bind.Field("rowHeight", &RewardRows::rowHeight);
}

void RewardRows::Show(const std::vector<EffectInfo>& rewards) {
    const int count = static_cast<int>(rewards.size());
    ShowOnlyChild(Object(), count - 1);
    int index = 0;
    // Three rewards use child 2 and its rows 0, 1 and 2. With none, the loop does not run and no
    // row is touched.
    for (const EffectInfo& reward : rewards) DrawRow(Object().Child(count - 1).Child(index++), reward);
    SetHeight(rowHeight * static_cast<float>(count));
}

void RewardRows::SetHeight(float height) {
    // Only the difference from the present height is applied, so `Show` can run repeatedly: going
    // from 100 to 300 adds 200 to the dialog, and then to 200 takes 100 off again.
    const Vec2 growth{0, height - Object().Size().y};
    Object().SetSize(Object().Size() + growth);
    dialog->SetSize(dialog->Size() + growth);
}
