/*
 * Keeps the standing screen in step with the player's data and drives its moving parts. Init
 * fetches PlayerModule and wires the menu and bars; Enter then redraws everything, starts the
 * highlights, opens TopUI and looks for a lesson that is due. After that, events refresh single
 * parts, while MainUpdate passes each frame on to the offers, the countdown and the barrage. Those
 * parts keep no clock running without it.
 */
#include "panels/main/UI_Main.h"

#include "engine/animation/Rig.h"
#include "engine/scene/Bindings.h"
#include "framework/modules/GameModuleManager.h"
#include "framework/time/TimerManager.h"
#include "framework/ui/UIManager.h"
#include "museum/Lesson.h"
#include "museum/player/PlayerModule.h"
#include "museum/scene/GameManager.h"
#include "panels/main/Barrage.h"
#include "panels/main/Countdown.h"
#include "panels/main/DoubleIncomeOffer.h"
#include "panels/main/FlyingBonus.h"
#include "panels/main/TopUI.h"
#include "panels/main/UpgradeBar.h"

namespace {

constexpr float kExplorersLessonDelay = 0.1F;

}  // namespace

void UI_Main::Describe(Bindings<UI_Main>& bind) {
    bind.Field("priceBar", &UI_Main::priceBar);
    bind.Field("equipBar", &UI_Main::equipBar);
    bind.Field("hireHint", &UI_Main::hireHint);
    bind.Field("mImgDirlyRed", &UI_Main::mImgDirlyRed);
    bind.Field("mImgTurnRed", &UI_Main::mImgTurnRed);
    bind.Field("mImgPeopleRed", &UI_Main::mImgPeopleRed);
    bind.Field("mImgAchieveRed", &UI_Main::mImgAchieveRed);
    bind.Field("mImageTask", &UI_Main::mImageTask);
    bind.Field("doubleIncome", &UI_Main::doubleIncome);
    bind.Field("flyingBonus", &UI_Main::flyingBonus);
    bind.Field("txtTurnCountDown", &UI_Main::txtTurnCountDown);
    bind.Field("barrage", &UI_Main::barrage);
    bind.Handler("OnClickPriceUp", &UI_Main::OnClickPriceUp);
    bind.Handler("OnClickEquipBar", &UI_Main::OnClickEquipBar);
    DescribeMenu(bind);
}

void UI_Main::Init() {
    SetLayer(LayerMenue::PUBLIC);
    SetUICamera(true);
    mPlayerModule = &Module<PlayerModule>();
    InitMenu();
    InitBars();
}

void UI_Main::Enter() {
    UIManager::Instance().ShowMoneyBar();
    // The refresh comes before the highlights start, since it shows or hides each one according to
    // what the player can afford.
    RefreshShowData();
    PlayDelayAnimation(*priceBar->highlight, true);
    PlayDelayAnimation(*equipBar->highlight, true);
    UIManager::Instance().OpenUI<TopUI>();
    StartLessons();
}

void UI_Main::StartLessons() {
    Lesson::StartFirst();
    Lesson::StartAfter(Lesson::kBuilding, Lesson::kExpedition);
    // A team that comes home is offered the maps just after this opens; their lesson then waits until that is closed.
    // So it does while build mode hides this screen, for over build mode it would end with no way back to the museum.
    TimerManager::Instance().CreateDelayTimer(kExplorersLessonDelay, WhileAlive([this] {
                                                  // Both conditions are tested when the timer fires,
                                                  // not when it is set, because the maps may open in
                                                  // between. If either one stops the lesson, the next
                                                  // Enter sets a new timer.
                                                  if (!IsShown() || UIManager::Instance().GetUI("UI_LevelMapSelects"))
                                                      return;
                                                  Lesson::StartAfter(Lesson::kExpedition, Lesson::kExplorers);
                                              }));
    Lesson::StartAfter(Lesson::kExplorers, Lesson::kCatalogue);
}

EventTable UI_Main::CtorEvent() {
    return {
        {GameEvent::REFRESH_MAIN_REDPOINT, [this](const Args& args) { RefreshRedDots(args); }},
        {GameEvent::UPDATE_MAIN_HIRE, [this](const Args&) { OnResetBtnHire(); }},
        {GameEvent::UPDATE_MAIN_PRICE_EQUIP,
         [this](const Args&) {
             // False sets the sliders at once; the filling animation is kept for a level the
             // player has just bought.
             OnResetPrice(false);
             OnResetEquip(false);
         }},
        {GameEvent::REFRESH_DOUBLE_CD, [this](const Args&) { doubleIncome->EndOffer(); }},
        {GameEvent::UPDATE_MAIN_DOUBLEINCOME, [this](const Args&) { doubleIncome->Celebrate(); }},
    };
}

void UI_Main::MainUpdate() {
    doubleIncome->UpdateDoubleIncome();
    // Call this once a frame: it takes the frame's seconds off the time the purse has left, so a
    // second call would halve its stay.
    flyingBonus->UpdateUFO();
    updateLuckyTurn();
    barrage->UpdateMoveText();
}

void UI_Main::Release() {
    UIBase::Release();
    // The highlight timer is held by TimerManager, not by this panel, so it has to be handed back
    // here.
    ReleaseBars();
}

void UI_Main::RefreshShowData() {
    doubleIncome->Reset();
    flyingBonus->Reset();
    // This event carries no argument, so RefreshRedDots leaves the dot for people as it was.
    UIManager::Instance().SendUIEvent(GameEvent::REFRESH_MAIN_REDPOINT);
    GameManager::Instance().GetCultivatRedPointState();
    OnResetEquip(false);
    OnResetPrice(false);
    OnResetBtnHire();
}

void UI_Main::OnResetBtnHire() {
    const std::string_view current = hireHint->CurrentAnimation();
    // A rig with no animation yet first gets "jing", even when there is gold enough; a later
    // refresh can then change it to "tiao".
    const std::string_view wanted = !current.empty() && mPlayerModule->isGoldEnoughHireGuest() ? "tiao" : "jing";
    // Playing the same animation again would throw it back to its start on every refresh.
    if (current != wanted) hireHint->Play(wanted, true);
}

void UI_Main::RefreshRedDots(const Args& args) {
    // This dot is the reverse of its question: it shows until the player has signed in today.
    mImgDirlyRed->SetActive(!mPlayerModule->isHaveSingleInToday());
    mImgTurnRed->SetActive(mPlayerModule->IsCanLuckyTurnFree());
    // Only a sender that knows the answer passes the bool; without it the dot keeps its state.
    if (const bool* canCultivate = args.TryAt<bool>(0)) mImgPeopleRed->SetActive(*canCultivate);
    mImgAchieveRed->SetActive(mPlayerModule->IsThereAnyAchieveCanGetReward());
    mImageTask->SetActive(mPlayerModule->IsThereAnyTaskCanGetReward());
}

void UI_Main::updateLuckyTurn() {
    const bool waiting = !mPlayerModule->IsCanLuckyTurnFree();
    // The countdown's visibility doubles as the memory of the last frame. When the free turn falls
    // due, waiting turns false, the countdown hides and one event lights the dot; without this
    // test the event would go out on every frame.
    if (txtTurnCountDown->Object().IsActive() != waiting) {
        txtTurnCountDown->Object().SetActive(waiting);
        UIManager::Instance().SendUIEvent(GameEvent::REFRESH_MAIN_REDPOINT);
    }
    if (waiting) txtTurnCountDown->ShowTimeUntil(mPlayerModule->FreeLuckyTurnTime());
}
