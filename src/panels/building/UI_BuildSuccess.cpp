/*
 * Fills the result card from the four parameters of its opening and, once it is tapped away,
 * brings back build mode. Enter looks up its widgets before anything else, because the text and
 * mark methods write straight to them. OnClickMask closes the card, opens the stand view again and
 * lets the tutorial go on from there.
 */
#include "panels/building/UI_BuildSuccess.h"

#include "engine/scene/Bindings.h"
#include "engine/services/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/resources/AudioManager.h"
#include "framework/ui/UIManager.h"
#include "framework/widgets/ListRows.h"
#include "museum/Tutorial.h"
#include "museum/scene/GameManager.h"
#include "museum/treasure/ExhibitPicture.h"
#include "museum/treasure/TreasureManager.h"
#include "panels/building/ExhibitionCardItem.h"
#include "panels/building/UI_Building.h"

namespace {

constexpr const char* kFirstCardSeen = "IsFirstGuide";

// Child 0 is the look for better and child 1 that for worse. With kNoArrow, which is -1, the whole
// mark is hidden.
void ShowMark(SceneObject& mark, int code) {
    mark.SetActive(code == ExhibitionCardItem::kBetter || code == ExhibitionCardItem::kWorse);
    ShowOnlyChild(mark, code);
}

}  // namespace

void UI_BuildSuccess::Describe(Bindings<UI_BuildSuccess>& bind) {
    bind.Handler("OnClickMask", &UI_BuildSuccess::OnClickMask);
}

void UI_BuildSuccess::Init() {
    SetLayer(LayerMenue::PUBLIC);
    SetUICamera(true);
    PlayPopUpAnimation(Find("BgPanel"));
}

void UI_BuildSuccess::Enter() {
    InitComponent();
    const auto* record = param.AtOr<TreasureData*>(0, nullptr);
    const auto* row = param.AtOr<const TreasureUpGradeConfigData*>(1, nullptr);
    // Without an exhibit the card keeps the look it has in the scene, and build mode's finger is
    // left alone.
    if (!record || !row) return;
    if (const auto* buildMode = UIManager::Instance().GetResUI<UI_Building>()) buildMode->HineNoneTable();

    ExhibitsSprite->SetSprite(ExhibitPicture(*row));
    ExhibitsSprite->SetNativeSize();
    const TreasureManager& store = TreasureManager::Instance();
    NameText->SetText(row->TreasureName);
    LevelText->SetText(std::to_string(record->LevelNow));
    Income1Text->SetText(fmt::format("{}/s", store.GetCurrentCoinByLevel(*record, *row)));
    AddIncomeText1->SetText(std::to_string(store.GetCurrentInfluenceByLevel(*record, *row)));
    // Unlike the first two parameters, the codes have no fallback: whoever passes a record and a
    // row must pass both codes too.
    ShowConImg(param.At<int>(2));
    ShowInfulenceImg(param.At<int>(3));
}

void UI_BuildSuccess::ShowConImg(int code) const {
    ShowMark(*CoinObj, code);
}

void UI_BuildSuccess::ShowInfulenceImg(int code) const {
    ShowMark(*InfulenceObj, code);
}

void UI_BuildSuccess::InitComponent() {
    ExhibitsSprite = Find<Image>("ExhibitsSprite");
    NameText = Find<Text>("NameText");
    LevelText = Find<Text>("LevelText");
    Income1Text = Find<Text>("Income1Text");
    AddIncomeText1 = Find<Text>("AddIncomeText1");
    CoinObj = Find("CoinImg");
    InfulenceObj = Find("InfulenceImg");
}

void UI_BuildSuccess::OnClickMask() {
    PlaySound(Click::kClose);
    UIManager& panels = UIManager::Instance();
    // The card goes first, since UI_Building ignores its exit button for as long as this card can
    // be found.
    panels.CloseUI(LayerMenue::PUBLIC);
    panels.OpenUI<UI_Building>();
    // The key is set at the first dismissal, with or without a tutorial, so later ones leave the
    // stand view open.
    if (Preferences& preferences = Preferences::Instance(); !preferences.HasKey(kFirstCardSeen)) {
        // The tutorial brings a back button of its own. Without it, closing would leave no screen at all.
        if (Tutorial::Open()) panels.CloseUI(LayerMenue::UI);
        preferences.SetInt(kFirstCardSeen, 1);
    }
    // Called last, when the panels are already in their final state.
    GameManager::Instance().TriggerGuid();
}
