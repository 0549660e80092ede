/*
 * Shows one of two pages for a stand, depending on whether it is occupied, and lists the exhibits
 * that may go there. Enter clears both lists before filling one, because the panel is only hidden
 * on closing and still has the last stand's rows. While it is open `CanOnClickExpend` is off, and
 * CloseBuilding turns it on again.
 */
#include "panels/building/UI_ChangeBuilinding.h"

#include "config/ConfigDataManager.h"
#include "config/TreasureTables.h"
#include "engine/scene/Bindings.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollView.h"
#include "framework/resources/AudioManager.h"
#include "framework/ui/UIManager.h"
#include "framework/widgets/ListRows.h"
#include "museum/treasure/TreasureManager.h"
#include "panels/building/ExhibitionCardItem.h"

namespace {

// An exhibit with a `ShowTableID` of 0 suits any stand, while one with 3 suits stand 3 and is
// refused on stand 5. It must also be owned, in state 0, and not the one already on this stand.
bool MayGoOn(const TreasureData& exhibit, const ShowTableData& stand) {
    const bool suits = exhibit.ShowTableID == 0 || exhibit.ShowTableID == stand.ID;
    return suits && exhibit.IsHave == 1 && exhibit.TreasureState == 0 && exhibit.ID != stand.TreasureID;
}

}  // namespace

void UI_ChangeBuilinding::Describe(Bindings<UI_ChangeBuilinding>& bind) {
    bind.Handler("CloseBuilding", &UI_ChangeBuilinding::CloseBuilding);
}

void UI_ChangeBuilinding::Init() {
    SetLayer(LayerMenue::PUBLIC);
}

void UI_ChangeBuilinding::Enter() {
    exhibition = param.AtOr<ShowTableData*>(0, nullptr);
    // Leaves before the flag is switched off, so opening without a stand changes nothing.
    if (!exhibition) return;
    TreasureManager::Instance().CanOnClickExpend = false;
    InitComponents();
    Clear();
    InitData();
    PlayPopUpAnimation(Find("BgPanel"));
}

void UI_ChangeBuilinding::CloseBuilding() {
    PlaySound(Click::kClose);
    UIManager::Instance().HideUI<UI_ChangeBuilinding>();
    TreasureManager::Instance().CanOnClickExpend = true;
}

void UI_ChangeBuilinding::NewClick() const {
    // Child 0 is the row that others are made from, so the first exhibit is child 1 and a count of
    // 1 means there is none.
    if (exhibition && ContentChildTwo->ChildCount() > 1) ContentChildTwo->Child(1).Get<ExhibitionCardItem>().NewClick();
}

void UI_ChangeBuilinding::InitComponents() {
    ContentOne = Find("ContentOne");
    ContentTwo = Find("ContentTwo");
    ContentChildOne = Find("ScrollViewOne/Viewport/Content");
    ContentChildTwo = Find("ScrollViewTwo/Viewport/Content");
}

void UI_ChangeBuilinding::Clear() {
    ClearRows(*ContentChildOne);
    ClearRows(*ContentChildTwo);
}

void UI_ChangeBuilinding::InitData() {
    const bool occupied = exhibition->TreasureID != 0;
    ContentOne->SetActive(occupied);
    ContentTwo->SetActive(!occupied);
    // An empty stand compares as 0 coins and 0 influence, so a candidate with positive figures
    // gets the better arrow for both.
    occupied ? ShowOccupied() : ListCandidates(*ContentChildTwo, 0, 0);
}

void UI_ChangeBuilinding::ShowOccupied() {
    const TreasureUpGradeConfigData& row = Table<TreasureUpGradeConfigDatabase>().Require(exhibition->TreasureID);
    TreasureData& record = TreasureManager::Instance().RequireTreasureData(row);
    auto& current = Find<ExhibitionCardItem>("CurrentCarSize");
    // Must precede the calls to Coins() and Influence() below, which supply the figures that
    // candidates are compared with.
    current.ShowCurrent(record, row);
    Find<Text>("CurrentCarSize/BuildingNameTxt").SetText(record.TreasureName.value_or(""));
    Find<Text>("CurrentCarSize/ContentText").SetText(row.TreasureText);
    ListCandidates(*ContentChildOne, current.Coins(), current.Influence());
}

void UI_ChangeBuilinding::ListCandidates(SceneObject& list, int coins, int influence) const {
    for (TreasureData& record : TreasureManager::Instance().GetTreasureDataList()) {
        const TreasureUpGradeConfigData* row = TreasureManager::Instance().GetUpGradeTreasureData(record.ID);
        if (!row || !MayGoOn(record, *exhibition)) continue;
        AddRow(list).Get<ExhibitionCardItem>().InitConfigData(record, *row, exhibition->ID, coins, influence);
    }
    list.FirstAbove<ScrollView>()->SetNormalisedPosition(0);
    // Only the template row is left when no candidate was added.
    Find("NothingInStore").SetActive(list.ChildCount() == 1);
}
