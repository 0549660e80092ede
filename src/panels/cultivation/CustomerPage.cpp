/*
 * Pages through the player's visitor records and raises the level of the one on show. The page
 * itself keeps just an index, which `ShownRow` turns into a config row through the record's `ID`;
 * the row with the following id counts as the next level. Turning the page redraws the portrait,
 * texts and arrows, while an upgrade redraws only the texts, stores the new row and plays the
 * animations.
 */
#include "panels/cultivation/CustomerPage.h"

#include <fmt/core.h>

#include "config/ConfigDataManager.h"
#include "config/MuseumTables.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Bindings.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "framework/display/Portrait.h"
#include "framework/modules/GameModuleManager.h"
#include "framework/resources/AudioManager.h"
#include "museum/player/PlayerModule.h"

namespace {

/// A Customer row's `effectType`.
enum Bonus { kGold = 1, kExperience };

int KindCount() {
    return static_cast<int>(Module<PlayerModule>().GetCustomerDataList().size());
}

/// Null at the top level.
const CustomerConfigData* NextLevel(const CustomerConfigData& row) {
    // The ids of one kind's levels must follow each other, with a gap before the next kind. If two
    // kinds touched, the top level of one would lead on to the first level of the other.
    return Module<PlayerModule>().GetCustomerConfigDate(row.Id + 1);
}

std::string BonusText(const CustomerConfigData* row) {
    // The value is a multiplier, shown as a whole percentage: 1.25 gives (1.25 - 1) * 100, so "+
    // 25%".
    return row ? fmt::format("+ {:.0f}%", (row->effectValue - 1) * 100) : "0%";
}

}  // namespace

void CustomerPage::Describe(Bindings<CustomerPage>& bind) {
    bind.Field("titleText", &CustomerPage::titleText);
    bind.Field("curGoldTxt", &CustomerPage::curGoldTxt);
    bind.Field("nextGoldTxt", &CustomerPage::nextGoldTxt);
    bind.Field("curExpTxt", &CustomerPage::curExpTxt);
    bind.Field("nextExpTxt", &CustomerPage::nextExpTxt);
    bind.Field("lvlUpTxt", &CustomerPage::lvlUpTxt);
    bind.Field("leftClickBtn", &CustomerPage::leftClickBtn);
    bind.Field("rightClickBtn", &CustomerPage::rightClickBtn);
    bind.Field("lvlUpBtn", &CustomerPage::lvlUpBtn);
    bind.Field("figure", &CustomerPage::figure);
    bind.Field("levelUpAni", &CustomerPage::levelUpAni);
    bind.Handler("OnClickLeft", &CustomerPage::OnClickLeft);
    bind.Handler("OnClickRight", &CustomerPage::OnClickRight);
    bind.Handler("OnClickLevelUp", &CustomerPage::OnClickLevelUp);
}

void CustomerPage::ShowCustomer() {
    const CustomerConfigData& row = ShownRow();
    ShowPortrait(*figure, row.icon);
    ShowTexts(row);
    // With three kinds, index 0 disables the left arrow and index 2 the right one, since 2 + 1 is
    // not below 3.
    leftClickBtn->SetInteractable(shownIndex > 0);
    rightClickBtn->SetInteractable(shownIndex + 1 < KindCount());
}

void CustomerPage::Turn(int step) {
    PlaySound(Click::kAction);
    // Keeps the index inside the list whatever the arrows allow, because `ShownRow` throws on an
    // index outside it.
    if (shownIndex + step < 0 || shownIndex + step >= KindCount()) return;
    shownIndex += step;
    ShowCustomer();
}

void CustomerPage::OnClickLevelUp() {
    PlaySound(Click::kAction);
    PlaySound("sound_ui_customer_upgrade");
    const CustomerConfigData* raised = NextLevel(ShownRow());
    if (!raised) return;
    // Draws from the raised row itself, so the texts do not depend on whether the record has been
    // updated yet.
    ShowTexts(*raised);
    Module<PlayerModule>().SetCustomerData(*raised);
    figure->Play("huanhu");
    figure->Queue("stand", true);
    levelUpAni->Play("animation");
}

void CustomerPage::ShowTexts(const CustomerConfigData& row) {
    const CustomerConfigData* next = NextLevel(row);
    titleText->SetText(fmt::format("{}级 {}", row.level, row.name));
    lvlUpTxt->SetKey(next ? "str_cultivate_raise" : "str_level_max");
    lvlUpBtn->SetInteractable(next != nullptr);
    // With another effect type the title and the button are set, but the four bonus texts stay
    // untouched.
    if (row.effectType != kGold && row.effectType != kExperience) return;

    // A row raises one of the two bonuses, and the other pair reads "+ 0%". At the top level
    // `next` is null and the matching second text becomes "0%".
    const auto show = [&](Bonus bonus, Text& now, Text& then) {
        now.SetText(row.effectType == bonus ? BonusText(&row) : "+ 0%");
        then.SetText(row.effectType == bonus ? BonusText(next) : "+ 0%");
    };
    show(kGold, *curGoldTxt, *nextGoldTxt);
    show(kExperience, *curExpTxt, *nextExpTxt);
}

const CustomerConfigData& CustomerPage::ShownRow() const {
    const CustomerData& kind = Module<PlayerModule>().GetCustomerDataList().at(static_cast<std::size_t>(shownIndex));
    // The record's `ID` names the row of its current level, not the kind, so it changes with each
    // upgrade.
    return Table<CustomerConfigDatabase>().Require(kind.ID);
}
