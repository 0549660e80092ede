/*
 * Shows what an exhibit gains from its next level and what that costs, then either carries out the
 * level-up or leads to where the missing part is found. Enter takes the record and row, binds the
 * children and calls InitData, which redraws everything from the record and works out `cost` and
 * `NeedMaterId`. The two buttons act on those stored results. A level-up pays, raises the level
 * and runs InitData again, so the panel is at once ready for the following level.
 */
#include "panels/exhibits/UI_UpgradeMaterials.h"

#include "config/ConfigDataManager.h"
#include "config/ItemTables.h"
#include "engine/scene/Bindings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/modules/GameModuleManager.h"
#include "framework/resources/AudioManager.h"
#include "framework/time/TimerManager.h"
#include "framework/ui/UIManager.h"
#include "framework/widgets/ListRows.h"
#include "museum/figures/FigureModule.h"
#include "museum/player/PlayerModule.h"
#include "museum/treasure/ExhibitPicture.h"
#include "museum/treasure/TreasureManager.h"
#include "panels/exhibits/ExhibitNames.h"
#include "panels/exhibits/UI_UpgradeTreasure.h"

namespace {

// Serves both as the pause between two level-ups and as the time for which the flash is shown.
constexpr float kLevelUpSeconds = 0.35F;
constexpr std::string_view CoinName = "Item_4001";
constexpr std::string_view kShortColor = "#FF0033";
constexpr std::string_view kHeldColor = "#34e483";
constexpr std::string_view kPlainColor = "#FFFFFF";

/// Writes into a row's children after its caption.
void FillRow(const SceneObject& row, std::initializer_list<std::string> values) {
    // The row must have a Text child for each value: two in the next-level rows, one in the rows
    // for the maximum.
    int child = 1;
    for (const std::string& value : values) row.Child(child++).Get<Text>().SetText(value);
}

// Child 1 of a slot is its icon and child 2 its count. The colour is written into the string as a
// rich-text tag.
void FillSlot(const SceneObject& slot, std::string_view icon, std::string_view color, const std::string& count) {
    slot.Child(1).Get<Image>().SetSprite(ResourceManager::Instance().GetSpriteResourceImg(icon, ResourceType::Item));
    slot.Child(2).Get<Text>().SetText(fmt::format("<color={}>{}</color>", color, count));
}

}  // namespace

void UI_UpgradeMaterials::Describe(Bindings<UI_UpgradeMaterials>& bind) {
    bind.Handler("OnClickLevelUp", &UI_UpgradeMaterials::OnClickLevelUp);
    bind.Handler("OnClickGoGet", &UI_UpgradeMaterials::OnClickGoGet);
    bind.Handler("BackTreasureUpGrade", &UI_UpgradeMaterials::BackTreasureUpGrade);
    bind.Handler("BackToUI", &UIBase::BackToUI);
}

void UI_UpgradeMaterials::Init() {
    SetLayer(LayerMenue::TreasureUpGrade);
    SetUICamera(true);
}

void UI_UpgradeMaterials::Enter() {
    auto* record = param.AtOr<TreasureData*>(0, nullptr);
    const auto* row = param.AtOr<const TreasureUpGradeConfigData*>(1, nullptr);
    // The two pointers are set together or not at all, so a record that is not null implies a row.
    // NewUpTreasureLevel relies on this when it tests the record alone.
    if (!record || !row) return;
    treasuredata = record;
    treasureUpGradedata = row;
    // InitData writes through the references found here, so they must be bound first.
    InitComponents();
    InitData();
    PlayPopUpAnimation(Find("BgPanel"));
}

void UI_UpgradeMaterials::UpTreasureLevel(int breakItemsId, int expendCoinCount) {
    // A call during the pause does nothing at all: it takes no payment and raises no level.
    if (!IsOnclickRight) return;
    PlaySound(Click::kAction);
    IsOnclickRight = false;
    TimerManager::Instance().CreateDelayTimer(kLevelUpSeconds, WhileAlive([this] {
                                                  IsOnclickRight = true;
                                                  ShowOnlyChild(*EffectObj, -1);
                                              }));

    TreasureManager& store = TreasureManager::Instance();
    // A plain level comes with the id 0. Without a row no material is taken, and the effects for a
    // plain level play.
    const BreakItemConfigData* breakItem = store.GetBreakItemConfigData(breakItemsId);
    if (breakItem) {
        for (const auto& material : LevelUpCost::MaterialsOf(*breakItem))
            store.AddKnapsackProp(material.item, material.needed, false);
    }
    PlayerModule& player = Module<PlayerModule>();
    player.SetGold(player.Gold() - expendCoinCount);
    store.AddTreasureToStoreData(*treasureUpGradedata);
    // InitData reads the level from the record, so it has to follow the raise. It also overwrites
    // `cost`; the price being paid is unaffected, as both parameters were passed by value.
    InitData();
    Celebrate(breakItem != nullptr);
}

// Passes 0 for the break item, so even at a break level only the gold is taken. The pause between
// level-ups still applies.
void UI_UpgradeMaterials::NewUpTreasureLevel() {
    if (treasuredata)
        UpTreasureLevel(0, TreasureManager::Instance().GetLeveUpExpendCoin(*treasuredata, *treasureUpGradedata));
}

void UI_UpgradeMaterials::BackTreasureUpGrade() {
    PlaySound(Click::kClose);
    UIManager::Instance().CloseUI(Layer());
    // The catalogue rebuilds its cards in Enter, so they show the level reached here.
    UIManager::Instance().OpenUI<UI_UpgradeTreasure>();
}

void UI_UpgradeMaterials::JumpToLevel(int id) {
    PlaySound(Click::kClose);
    // Gold belongs to no single map, so the exploration opens without one. For an item, its Way is
    // the map: a Way of 12 opens map 12, while 0 or less leaves this panel open and only the sound
    // plays.
    if (id == kOnlyGold) {
        UIManager::Instance().CloseUI(Layer());
        Module<FigureModule>().OpenStarExplore();
    } else if (const int map = Table<ItemConfigDatabase>().Require(id).Way; map > 0) {
        UIManager::Instance().CloseUI(Layer());
        Module<FigureModule>().OpenStarExplore(map);
    }
}

void UI_UpgradeMaterials::InitComponents() {
    TreasureImg = Find<Image>("TreasureImg");
    NowData = Find("NowData");
    TransLine = Find("Line");
    materials = Find("Materials");
    ButtonContent = Find("ButtonContent");
    StoreButton = Find("StoreButton");
    EffectObj = Find("TeXiao");
    cheers = Find("Cheers");
}

void UI_UpgradeMaterials::InitData() {
    Find<ExhibitNames>("TreasureName").Show(*treasureUpGradedata);
    TreasureImg->SetSprite(ExhibitPicture(*treasureUpGradedata));
    // The native size is that of the current sprite, so the sprite has to be set first.
    TreasureImg->SetNativeSize();

    // Child 0 of NowData is for an exhibit that can still grow and child 1 for one at its maximum.
    // With a Max of 50, level 49 shows the former and level 50 the latter.
    const bool canGrow = treasuredata->LevelNow < treasureUpGradedata->Max;
    ShowOnlyChild(*NowData, canGrow ? 0 : 1);
    for (const Ref<SceneObject>& part : {TransLine, materials, ButtonContent, StoreButton}) part->SetActive(canGrow);
    // From here on `cost` and `NeedMaterId` are not renewed; the parts that offer a level-up have
    // just been hidden.
    if (!canGrow) return ShowMaximum();

    IsCoinOrMeails(*treasuredata, *treasureUpGradedata);
    ShowNextLevel();
    ShowCost();
    ShowOnlyChild(*ButtonContent, cost.IsAffordable() ? 0 : 1);
    const LevelUpCost::Material* missing = cost.FirstMissing();
    // Materials take precedence over gold: if both are short, the button leads to the first
    // missing material. kOnlyGold also stands here when nothing is missing.
    NeedMaterId = missing ? missing->item : kOnlyGold;
}

void UI_UpgradeMaterials::IsCoinOrMeails(const TreasureData& record, const TreasureUpGradeConfigData& row) {
    cost = LevelUpCost::Of(record, row);
}

void UI_UpgradeMaterials::ShowNextLevel() const {
    const TreasureManager& store = TreasureManager::Instance();
    const TreasureData& record = *treasuredata;
    const TreasureUpGradeConfigData& row = *treasureUpGradedata;
    FillRow(Find("NewLevel"), {std::to_string(record.LevelNow), std::to_string(record.LevelNow + 1)});
    FillRow(Find("NewCoin"), {fmt::format("{}/s", store.GetCurrentCoinByLevel(record, row)),
                              fmt::format("{}/s", store.GetBreakCoinByLevel(record, row, 1))});
    FillRow(Find("NewInfluence"), {std::to_string(store.GetCurrentInfluenceByLevel(record, row)),
                                   std::to_string(store.GetBreakInfluenceByLevel(record, row, 1))});
}

void UI_UpgradeMaterials::ShowMaximum() const {
    const TreasureManager& store = TreasureManager::Instance();
    // Writes Max and not LevelNow, so a record beyond the maximum still reads as the maximum.
    FillRow(Find("NewLevelFull"), {std::to_string(treasureUpGradedata->Max)});
    FillRow(Find("NewCoinFull"), {std::to_string(store.GetCurrentCoinByLevel(*treasuredata, *treasureUpGradedata))});
    FillRow(Find("NewInfluenceFull"),
            {std::to_string(store.GetCurrentInfluenceByLevel(*treasuredata, *treasureUpGradedata))});
}

void UI_UpgradeMaterials::ShowCost() const {
    const int count = static_cast<int>(cost.materials.size());
    // The children of `materials` are layouts, chosen by the number of materials, and each has one
    // more slot for gold. With two materials child 2 is shown, its slots 0 and 1 hold them and
    // slot 2 holds the gold; a plain level uses child 0 with gold in slot 0.
    ShowOnlyChild(*materials, count);
    const SceneObject& slots = materials->Child(count);
    int slot = 0;
    for (const LevelUpCost::Material& material : cost.materials) {
        const std::string icon = fmt::format("Item_{}", Table<ItemConfigDatabase>().Require(material.item).Icon);
        // The held amount is capped at the needed one: 3 of 5 reads "3/5", but 7 of 5 reads "5/5".
        const std::string held = fmt::format("{}/{}", std::min(material.Held(), material.needed), material.needed);
        FillSlot(slots.Child(slot++), icon, material.IsShort() ? kShortColor : kHeldColor, held);
    }
    // After the loop `slot` equals the number of materials, which is the place of the gold.
    FillSlot(slots.Child(slot), CoinName, cost.IsGoldShort() ? kShortColor : kPlainColor,
             GameModuleManager::CountToKorM(cost.gold));
}

// Checks the stored price against what the player has now. If it can no longer be met, InitData
// redraws the panel and puts the other button in place.
void UI_UpgradeMaterials::OnClickLevelUp() {
    // An event on top of this panel may have taken gold since the button was offered.
    cost.IsAffordable() ? UpTreasureLevel(cost.breakItemId, cost.gold) : InitData();
}

void UI_UpgradeMaterials::OnClickGoGet() {
    // It takes the level-up button's place, and so would get the second tap of a hasty pair.
    if (IsOnclickRight) JumpToLevel(NeedMaterId);
}

void UI_UpgradeMaterials::Celebrate(bool isBreak) const {
    // The flash ends with the pause between two level-ups, while the stars and confetti play out. Hiding rewinds them.
    for (const Ref<SceneObject>& effects : {EffectObj, cheers}) {
        ShowOnlyChild(*effects, -1);
        ShowOnlyChild(*effects, isBreak ? 1 : 0);
    }
    PlayPopUpAnimation(TreasureImg->Object());
}
