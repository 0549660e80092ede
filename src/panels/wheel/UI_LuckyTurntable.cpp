/*
 * Runs a prize wheel whose result is fixed before the light moves. A tap on start leads, directly
 * or through a video, to SpinAndCoolDown. That calls doLuckyTurn, which picks a row by weight,
 * records the prize in owed and starts the Move routine, which walks the light to the chosen slot
 * and lets FinishSpin pay. Pausing, quitting or releasing the panel pays through SettlePrize
 * instead. Both ways empty owed as they take it, so whichever comes second finds nothing. Table
 * rows and wheel slots share one index, so their counts must match.
 */
#include "panels/wheel/UI_LuckyTurntable.h"

#include <algorithm>

#include "config/ConfigDataManager.h"
#include "config/ProgressTables.h"
#include "config/SettingTables.h"
#include "engine/core/Log.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/World.h"
#include "engine/services/Localisation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "framework/adverts/SDKManager.h"
#include "framework/modules/GameModuleManager.h"
#include "framework/resources/AudioManager.h"
#include "framework/resources/ResourceManager.h"
#include "framework/time/TimeDifferenceManager.h"
#include "framework/time/TimerManager.h"
#include "framework/ui/UIManager.h"
#include "museum/halls/ExhibitionManager.h"
#include "museum/player/PlayerModule.h"

namespace {

constexpr const char* kCoolDownTimer = "updateLuckyCD";
constexpr const char* kBlinkTimer = "shanshuo";
constexpr float kCoolDownPeriod = 1;
constexpr float kBlinkPeriod = 0.5F;

// The score of the sound "sound_ui_luckywheel_turn" ticks in time with these steps.
constexpr int kFastSteps = 30;
constexpr float kSlowStepSeconds = 0.2F;
constexpr float kWinnerSeconds = 0.5F;

constexpr SDKManager::VideoEvents kVideoEvents{EventId::ClickNum_LuckyAds, EventId::LuckyAdsSucceed,
                                               EventId::LuckyAdsClose, EventId::LuckyAdsDefeat};

// The light slows down in stages. Step 0 waits 0.05 s, step 10 waits 0.05 + 0.05 * 0.5 = 0.075 s,
// steps 20 to 29 wait 0.1 s, and from step 30 on each waits 0.2 s.
float StepSeconds(int step) {
    if (step >= kFastSteps) return kSlowStepSeconds;
    return 0.05F + 0.05F * std::min(1.0F, 0.05F * static_cast<float>(step));
}

const std::vector<const LuckyTurntableConfigData*>& Rows() {
    return Table<LuckyTurntableConfigDatabase>().FindAll();
}

// Subtracts the weights in table order from a random draw until nothing is left. With weights 10,
// 30 and 60 and a draw of 35, the first row leaves 25 and the second leaves -5, so index 1 is
// chosen.
int PickByWeight() {
    int sum = 0;
    for (const LuckyTurntableConfigData* row : Rows()) sum += row->weight;
    int left = Chance().Range(0, sum);
    for (int index = 0; index < std::ssize(Rows()); ++index) {
        left -= Rows()[index]->weight;
        if (left <= 0) return index;
    }
    Fail("the wheel has no field to stop on");
}

DateTime SecondsFromNow(float seconds) {
    return TimeDifferenceManager::GetWebTime() + TimeSpan::FromSeconds(seconds);
}

// With odd set, the children at 1, 3, 5 and so on are lit and the rest are dark; without it, those
// at 0, 2, 4.
void LightEveryOther(const SceneObject& strip, bool odd) {
    for (int index = 0; index < strip.ChildCount(); ++index)
        strip.Child(index).Child(0).SetActive((index % 2 == 1) == odd);
}

/// Replaces the timer of that name, which an earlier spin or opening may have left running.
void RestartTimer(const char* name, float delay, float period, Callback<> action) {
    TimerManager::Instance().DestroyTimer(name);
    TimerManager::Instance().CreateTimer(name, delay, period, std::move(action));
}

}  // namespace

void UI_LuckyTurntable::Describe(Bindings<UI_LuckyTurntable>& bind) {
    bind.Field("itemPanrt", &UI_LuckyTurntable::itemPanrt);
    bind.Field("mBtnStart", &UI_LuckyTurntable::mBtnStart);
    bind.Field("mImgBtnStart", &UI_LuckyTurntable::mImgBtnStart);
    bind.Field("mImgBtnIcon", &UI_LuckyTurntable::mImgBtnIcon);
    bind.Field("mTxtFreeCD", &UI_LuckyTurntable::mTxtFreeCD);
    bind.Field("freeNotice", &UI_LuckyTurntable::freeNotice);
    bind.Field("leftGame", &UI_LuckyTurntable::leftGame);
    bind.Field("rightGame", &UI_LuckyTurntable::rightGame);
    bind.Field("confetti", &UI_LuckyTurntable::confetti);
    bind.Handler("OnClickBtnStart", &UI_LuckyTurntable::OnClickBtnStart);
    bind.Handler("OnClickBtnClose", &UI_LuckyTurntable::OnClickBtnClose);
}

void UI_LuckyTurntable::Init() {
    SetLayer(LayerMenue::UI);
    mPlayerModule = &Module<PlayerModule>();
    // The two lists run in parallel: entry i of each belongs to slot i, which also shows row i of
    // the table.
    for (SceneObject* slot : itemPanrt->Children()) {
        ItemList.emplace_back(slot);
        ThisIconList.emplace_back(slot->Find("thisIcon"));
    }
}

void UI_LuckyTurntable::Enter() {
    updateUIStatus(false);
    if (!DrawSlots()) return;
    PointAt(0);
    RedrawAfterCoolDown();
    RestartTimer(kBlinkTimer, 0, kBlinkPeriod, WhileAlive([this] { Blink(); }));
    PlayPopUpAnimation(Find("tipsPanel"));
}

void UI_LuckyTurntable::MainUpdate() {
    // Gold fields depend on the online income, so they are relabelled when it changes, but not
    // during a spin, whose prize was worked out from the income shown at its start.
    if (IsClick && shownIncome != mPlayerModule->OnlineIncome()) DrawSlots();
    if (!mTxtFreeCD->Object().IsActive()) return;
    // Once the free turn is due, updateUIStatus hides the countdown, which ends this branch for
    // later frames. Passing mIsRuning on keeps the lock as it is.
    mPlayerModule->IsCanLuckyTurnFree() ? updateUIStatus(mIsRuning) : ShowCountdown();
}

void UI_LuckyTurntable::Release() {
    // Pays for a spin that the closing cuts short. An item prize can fail on a bad table entry,
    // hence the Attempt, with the timers and the base class still to be dealt with below.
    Attempt([this] { SettlePrize(); });
    TimerManager::Instance().AddToRemove(kCoolDownTimer);
    TimerManager::Instance().AddToRemove(kBlinkTimer);
    UIBase::Release();
    ExhibitionManager::Instance().CheckCultivateShow();
}

// A paused program may never be resumed.
void UI_LuckyTurntable::OnPause(bool paused) {
    // The spin may go on after the program resumes. FinishSpin then finds owed empty and just
    // unlocks the panel.
    if (paused) SettlePrize();
}

void UI_LuckyTurntable::OnClickBtnStart() {
    PlaySound(Click::kAction);
    // IsClick is false from the start of Move until FinishSpin, so a tap during a spin ends here
    // whatever the button looks like.
    if (!IsClick || mPlayerModule->IsInLuckyTurnCD()) return;
    if (!mPlayerModule->IsCanLuckyTurnFree()) {
        // A spin won by video starts the cool-down but leaves the time of the next free turn
        // alone.
        SDKManager::Instance().OfferVideo(kVideoEvents, WhileAlive([this] { SpinAndCoolDown(); }));
        return;
    }
    SpinAndCoolDown();
    mPlayerModule->SetFreeLuckyTurnTime(SecondsFromNow(GameModuleManager::GlobalData().FreeTurnCD));
    updateUIStatus(false);
}

void UI_LuckyTurntable::OnClickBtnClose() {
    if (mIsRuning || !IsClick) return;
    PlaySound(Click::kClose);
    BackToUI();
}

void UI_LuckyTurntable::updateUIStatus(bool isRuning) {
    mIsRuning = isRuning;
    // The cool-down changes the sprite but does not disable the button; it is OnClickBtnStart that
    // turns such a tap away.
    mBtnStart->SetInteractable(!isRuning);
    const char* look = isRuning || mPlayerModule->IsInLuckyTurnCD() ? "ui_cj_btt_02" : "ui_cj_btt_01";
    mImgBtnStart->SetSprite(ResourceManager::Instance().GetSpriteResource(look, ResourceType::UI));

    const bool isFree = mPlayerModule->IsCanLuckyTurnFree();
    freeNotice->SetActive(isFree);
    mImgBtnIcon->SetActive(!isFree);
    mTxtFreeCD->Object().SetActive(!isFree);
    if (!isFree) ShowCountdown();
}

void UI_LuckyTurntable::doLuckyTurn() {
    PlaySound("sound_ui_luckywheel_turn");
    const int target = PickByWeight();
    for (const Ref<SceneObject>& slot : ItemList) slot->Find("kuang").Hide();
    confetti->Hide();
    // The prize is recorded before the routine starts, so an interruption at any later point can
    // still pay it. Using shownIncome makes the payment agree with the label on the field.
    owed.emplace(*Rows()[target], shownIncome);
    StartRoutine(Move(target));
    updateUIStatus(true);
    mPlayerModule->addAchieve(eAchieveType::LuckyTurn_N, 1);
    mPlayerModule->addTask(eTaskType::LuckyTurn_N, 1);
}

bool UI_LuckyTurntable::DrawSlots() {
    shownIncome = mPlayerModule->OnlineIncome();
    if (Rows().size() != ItemList.size()) return false;
    for (std::size_t index = 0; index < ItemList.size(); ++index)
        WheelPrize(*Rows()[index], shownIncome).Draw(*ItemList[index]);
    return true;
}

void UI_LuckyTurntable::ShowCountdown() const {
    const std::string left =
        TimeDifferenceManager::getDeltaTimeStr(TimeDifferenceManager::GetWebTime(), mPlayerModule->FreeLuckyTurnTime());
    mTxtFreeCD->SetText(Localised("str_lucky_Turntable_free", left));
}

void UI_LuckyTurntable::Blink() {
    if (!UIManager::Instance().GetResUI<UI_LuckyTurntable>()) return;
    // The strips get opposite phases: while the left one lights its odd children, the right one
    // lights its even ones, and the flip below swaps them.
    LightEveryOther(*leftGame, IsShan);
    LightEveryOther(*rightGame, !IsShan);
    IsShan = !IsShan;
}

void UI_LuckyTurntable::SpinAndCoolDown() {
    // The call may come from a video that ended well after the tap, so the lock is tested again.
    if (!IsClick) return;
    doLuckyTurn();
    mPlayerModule->SetLuckyTurnCDTime(SecondsFromNow(GameModuleManager::GlobalData().LuckyTurnCD));
    RedrawAfterCoolDown();
}

void UI_LuckyTurntable::RedrawAfterCoolDown() {
    const auto left =
        static_cast<float>(TimeDifferenceManager::CountDown(mPlayerModule->LuckyTurnCDTime()).TotalSeconds());
    // A cool-down that is already over needs no timer, as the callers have set the button's look
    // themselves.
    if (left > 0) RestartTimer(kCoolDownTimer, left, kCoolDownPeriod, WhileAlive([this] { updateUIStatus(false); }));
}

// The light starts at slot 0 and stops at the first step from 30 on that falls on the target. With
// 8 slots and target 3, step 30 is slot 6, and the light runs on to step 35, since 35 % 8 = 3. At
// least one slot is needed, or the remainder has no meaning.
Routine UI_LuckyTurntable::Move(int num) {
    IsClick = false;
    const int slots = static_cast<int>(ItemList.size());
    const int target = num % slots;
    for (int step = 0;; ++step) {
        const float wait = StepSeconds(step);
        co_await Seconds{wait};
        PointAt(step % slots);
        if (step >= kFastSteps && step % slots == target) break;
    }
    ItemList[target]->Find("kuang").Show();
    // The winning frame stands for half a second before the prize is paid.
    co_await Seconds{kWinnerSeconds};
    FinishSpin(*ItemList[target]);
}

void UI_LuckyTurntable::PointAt(int slot) const {
    for (int index = 0; index < std::ssize(ThisIconList); ++index) ThisIconList[index]->SetActive(index == slot);
}

// The locks go first, so that a prize which cannot be paid does not trap the player.
void UI_LuckyTurntable::FinishSpin(const SceneObject& slot) {
    mIsRuning = false;
    IsClick = true;
    if (const std::optional<WheelPrize> prize = std::exchange(owed, std::nullopt)) {
        prize->Grant(slot.Find("icon"));
        confetti->SetActive(prize->IsWin());
    }
}

// Safe to call repeatedly, since the exchange leaves owed empty and a second call does nothing.
void UI_LuckyTurntable::SettlePrize() {
    if (const std::optional<WheelPrize> prize = std::exchange(owed, std::nullopt)) prize->GrantQuietly();
}
