/*
 * Runs the star-up panel around one row, characterdate, which Reset and EffEnter fetch anew from
 * FigureModule. The row decides between the top-star view and the comparison view, and its price
 * fills the material cards. Those cards then decide which button is offered: raise when nothing is
 * lacking, search otherwise. A raise runs from the tap through a delay to CompleteRaise, which
 * pays, upgrades and shows the new star; IsClick stays false throughout, so neither a second raise
 * nor closing can cut in.
 */
#include "panels/figures/UI_Upgrade.h"

#include "config/ExpeditionTables.h"
#include "config/ItemTables.h"
#include "engine/animation/Rig.h"
#include "engine/core/Log.h"
#include "engine/scene/Bindings.h"
#include "engine/services/Localisation.h"
#include "engine/ui/Text.h"
#include "framework/modules/GameModuleManager.h"
#include "framework/resources/AudioManager.h"
#include "framework/ui/TipManager.h"
#include "framework/ui/UIManager.h"
#include "museum/Tutorial.h"
#include "museum/figures/FigureModule.h"
#include "museum/player/PlayerModule.h"
#include "museum/scene/GameManager.h"
#include "panels/figures/FigureLook.h"
#include "panels/figures/MaterItem.h"
#include "panels/figures/UI_Figure.h"

namespace {

constexpr float kRaiseSeconds = 1;
/// How long the last star is shown arriving before the view changes.
constexpr float kTopStarSeconds = 1;

// During these steps of the tutorial the two buttons do nothing.
constexpr int kStepWithoutRaise = 35;
constexpr int kStepWithoutSearch = 46;

/// The width of the row of stars, by their number.
constexpr std::pair<int, float> kStarsWidths[] = {{3, 140}, {4, 195}, {5, 240}};
constexpr float kStarsHeight = 46;

bool IsTutorialAt(int step) {
    const Tutorial* tutorial = Tutorial::Open();
    return tutorial && tutorial->GetmGuideId() == step;
}

// Hiding first lets an effect that is still showing from the last raise start over.
void Replay(SceneObject& effect) {
    effect.Hide();
    effect.Show();
}

void ShowFigure(const SceneObject& view, const CharacterConfigData& row) {
    ShowRunning(view.Find<Rig>("Figure"), row);
    view.Find<Text>("nameText").SetText(row.Name);
    ShowValues(view.Find("Now"), row);

    SceneObject& frames = view.Find("bgXing");
    SceneObject& filled = view.Find("xingPanrt");
    // Both rows of stars get the same size so that filled stars lie over their frames: a StarMax
    // of 4 gives 195 by 46. A StarMax that is not in the table leaves the sizes as they were.
    for (const auto& [stars, width] : kStarsWidths) {
        if (stars != row.StarMax) continue;
        frames.SetSize({width, kStarsHeight});
        filled.SetSize({width, kStarsHeight});
    }
    ShowStars(frames, filled, row);
}

}  // namespace

void UI_Upgrade::Describe(Bindings<UI_Upgrade>& bind) {
    bind.Field("minPanel", &UI_Upgrade::minPanel);
    bind.Field("maxPanel", &UI_Upgrade::maxPanel);
    bind.Field("MaterPanrt", &UI_Upgrade::MaterPanrt);
    bind.Field("EffPlayGame", &UI_Upgrade::EffPlayGame);
    bind.Field("EffGame1", &UI_Upgrade::EffGame1);
    bind.Field("celebration", &UI_Upgrade::celebration);
    bind.Handler("UpgradeBtnOnClick", &UI_Upgrade::UpgradeBtnOnClick);
    bind.Handler("GainBtnOnClick", &UI_Upgrade::GainBtnOnClick);
    bind.Handler("CloseBtn", &UI_Upgrade::CloseBtn);
}

void UI_Upgrade::Init() {
    SetLayer(LayerMenue::UI_TIP);
    SetUICamera(true);
}

void UI_Upgrade::Enter() {
    EffGame1->Hide();
    PlayPopUpAnimation(Find("mainpanel"));
    Reset();
    UIManager::Instance().HideUI<UI_Figure>();
    IsClick = true;
}

void UI_Upgrade::Reset() {
    characterdate = Module<FigureModule>().UpgradeDate();
    // Everything below dereferences the row, so a panel opened without a chosen explorer stops
    // here.
    if (!characterdate) Fail("no explorer has been chosen for a star");
    IsAtTop() ? MaxPanel() : MinPanel();
    OfferNextStep();
}

bool UI_Upgrade::IsAtTop() const {
    return characterdate->Max == 1;
}

void UI_Upgrade::MaxPanel() {
    minPanel->Hide();
    maxPanel->Show();
    ShowFigure(*maxPanel, *characterdate);
}

void UI_Upgrade::MinPanel() {
    maxPanel->Hide();
    minPanel->Show();
    ShowFigure(*minPanel, *characterdate);
    // The next star is the same explorer's row with StarNow one higher. EffEnter also comes here
    // on reaching the top star, where no such row need exist; the current values then stand on
    // both sides.
    const auto* next = Module<FigureModule>().GetCharacterDate(characterdate->ID, characterdate->StarNow + 1);
    ShowValues(minPanel->Find("Next"), next ? *next : *characterdate);
}

void UI_Upgrade::OfferNextStep() {
    // The cards must be filled before the buttons are set, since GetIsUpgrade asks the cards what
    // is lacking.
    UpdatematerItem();
    Find("UpgtadeBtn").SetActive(!IsAtTop() && GetIsUpgrade());
    Find("GainBtn").SetActive(!IsAtTop() && !GetIsUpgrade());
}

void UI_Upgrade::UpdatematerItem() {
    // A top star has no price, and ShowPrice would throw on the empty optional.
    if (IsAtTop()) return;
    ShowPrice(*MaterPanrt);
    SetMaterGame();
}

void UI_Upgrade::SetMaterGame() const {
    const Tutorial* tutorial = Tutorial::Open();
    if (SceneObject* proxy = tutorial ? tutorial->GetObj("LevelPanel") : nullptr) ShowPrice(proxy->Find("MaterPanrt"));
}

void UI_Upgrade::ShowPrice(SceneObject& holder) const {
    const StarPrice price = NextStarPrice(*characterdate).value();
    const std::vector<MaterItem*> cards = holder.AllBelow<MaterItem>();
    for (std::size_t i = 0; i < price.size(); ++i) {
        // Card i shows cost i, so the holder needs at least four cards, or at() throws. Gold is
        // the last cost and lands on the last card.
        cards.at(i)->SetMessage(price[i].id, price[i].amount, GetItemName(price[i].id));
    }
}

int UI_Upgrade::GetItemId() const {
    // Cards are asked in price order, so gold is named only when all three materials are there.
    for (const MaterItem* card : MaterPanrt->AllBelow<MaterItem>()) {
        if (!card->IsUpgrade()) return card->GetId();
    }
    return 0;
}

std::string UI_Upgrade::GetItemName(int id) {
    const ItemConfigData* item = Module<FigureModule>().GetItemConfigDate(id);
    return item ? item->ItemName : "";
}

void UI_Upgrade::UpgradeBtnOnClick() {
    PlaySound(Click::kAction);
    Log::Info("开始点击");
    if (IsTutorialAt(kStepWithoutRaise)) return;
    if (!GetIsUpgrade()) return TipManager::Instance().ShowMsg(Localised("str_figure_lacking"));
    if (IsAtTop()) return TipManager::Instance().ShowMsg(Localised("str_figure_at_top"));
    // Takes the permission and clears it in one step: a second tap during the delay finds false
    // and leaves, so one raise is paid once.
    if (!std::exchange(IsClick, false)) return;
    Replay(*EffPlayGame);
    EffGame1->Show();
    PlaySound("star_up");
    After(kRaiseSeconds, [this] { CompleteRaise(); });
}

void UI_Upgrade::CompleteRaise() {
    EffGame1->Hide();
    // The price is read and paid while characterdate is still the old row; EffEnter replaces it
    // after the upgrade, and its price would then be that of the following star.
    const StarPrice price = NextStarPrice(*characterdate).value();
    for (const StarCost& cost : price) cost.Pay();
    Module<FigureModule>().UpgradeFigure(characterdate->ID);
    EffEnter();
    ClickEff();
}

void UI_Upgrade::EffEnter() {
    characterdate = Module<FigureModule>().UpgradeDate();
    MinPanel();
    // Stars count from 1 and children from 0, so reaching star 3 replays the effect under child 2.
    Replay(minPanel->Find("xingPanrt").Child(characterdate->StarNow - 1).Child(0));
    Replay(*celebration);
    auto& figure = minPanel->Find<Rig>("Figure");
    figure.Play("huanhua");
    figure.Queue("runa", true);
}

void UI_Upgrade::ClickEff() {
    OfferNextStep();
    // At the top star the buttons stay locked for another second while the comparison view shows
    // the star arriving; only then does MaxPanel take over and the lock open.
    IsClick = !IsAtTop();
    if (!IsAtTop()) return;
    After(kTopStarSeconds, [this] {
        MaxPanel();
        IsClick = true;
    });
}

void UI_Upgrade::GainBtnOnClick() {
    PlaySound(Click::kAction);
    if (IsTutorialAt(kStepWithoutSearch)) return;
    const ItemConfigData* lacking = Module<FigureModule>().GetItemConfigDate(GetItemId());
    // The museum's income may have made up the gold since the price was drawn.
    if (!lacking) return OfferNextStep();
    // Way is compared with the player's map level: at level 3 an item with Way 4 only brings up
    // the message, while one with Way 3 leads on. Zero or less means that no map can be opened for
    // it.
    if (lacking->Way <= 0 || Module<PlayerModule>().GetMapLevel() < lacking->Way) {
        return TipManager::Instance().ShowMsg(Localised("str_figure_source_closed", lacking->ItemName));
    }
    UIManager::Instance().CloseUI(Layer());
    // The explorer list sits on this layer, hidden since Enter, and has to go too before the
    // expedition opens.
    UIManager::Instance().CloseUI(LayerMenue::UI);
    Module<FigureModule>().OpenStarExplore(lacking->Way);
}

void UI_Upgrade::CloseBtn() {
    if (!IsClick) return;
    PlaySound(Click::kClose);
    // Enter hid the list, so it is brought back before this panel closes.
    if (auto* list = UIManager::Instance().GetResUI<UI_Figure>()) list->Open();
    UIManager::Instance().CloseUI(Layer());
    GameManager::Instance().TriggerGuid();
}

void UI_Upgrade::ShopBtnOnClick() {
    Log::Info("the shop is closed");
}
