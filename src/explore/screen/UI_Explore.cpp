/*
 * Turns button presses into board moves and the board's events into widget states. A throw or a
 * chosen face gives a number, locks the roll controls and, after a delay, goes to MapManager as a
 * walk. At a fork an event brings the offered directions, each stored in its button's name, and
 * the pressed button sends them back as a corner move. The `throwing` flag ties the timers to the
 * lock on the controls. The set-up steps must run before any of the update methods, which use the
 * widget references found there.
 */
#include "explore/screen/UI_Explore.h"

#include <cmath>

#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/core/Strings.h"
#include "engine/scene/World.h"
#include "engine/services/Localisation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "explore/board/GridData.h"
#include "explore/board/MapManager.h"
#include "explore/board/MapModule.h"
#include "explore/skills/SkillManager.h"
#include "framework/resources/AudioManager.h"
#include "framework/resources/ResourceManager.h"
#include "framework/ui/TipManager.h"
#include "framework/ui/UIManager.h"
#include "museum/scene/GameManager.h"
#include "museum/treasure/TreasureManager.h"

namespace {

/// One of the backpack items that are used on the board.
struct BoardItem {
    int id;
    std::string_view label;
    std::string_view countKey;
    std::string_view shortageKey;

    int Count() const { return TreasureManager::Instance().GetKnapsackPropNymber(id); }
    void Spend() const { TreasureManager::Instance().AddKnapsackProp(id, -1, true); }

    /// Says so when there is none.
    bool Check() const {
        if (Count() <= 0) TipManager::Instance().ShowMsg(Localised(shortageKey));
        return Count() > 0;
    }
};

constexpr BoardItem kSearchlight{1001, "RadiusText", "str_board_searchlights", "str_board_no_searchlight"};
constexpr BoardItem kRemoteDice{1002, "MoveStepText", "str_board_remote_dice", "str_board_no_remote_dice"};
constexpr BoardItem kChickenLeg{1003, "PowerAddText", "str_board_chicken_legs", "str_board_no_chicken_leg"};
constexpr float kChickenLegPercent = 5;

constexpr int kTutorialStep = 101;
constexpr std::array kDirectionButtons{"up", "down", "left", "right"};

constexpr int kFaces = 6;
constexpr float kThrowSeconds = 1.5F;
constexpr float kRemoteDiceSeconds = 0.5F;
constexpr float kFlightSeconds = 0.5F;
constexpr float kFlightEnd = 1.3F;
constexpr float kFlightHeight = 10;
constexpr Vec2 kLandingPoint{0, -200};
constexpr float kLandingDelay = 0.1F;

std::array<int, 3> ItemCounts() {
    return {kSearchlight.Count(), kRemoteDice.Count(), kChickenLeg.Count()};
}

}  // namespace

void UI_Explore::Init() {
    SetLayer(LayerMenue::PUBLIC);
    SetUICamera(true);
}

void UI_Explore::Enter() {
    // The three set-up steps fill the widget references that the handlers and the public methods
    // use, so they come before EnterNewGame.
    SetUpTop();
    SetUpMiddle();
    SetUpBottom();
    GameManager::Instance().EnterNewGame(kTutorialStep);
}

EventTable UI_Explore::CtorEvent() {
    return {
        {GameEvent::SHOW_DIRECTION_BUTTON, [this](const Args& offer) { SetDirButtonGroupVisible(offer); }},
        {GameEvent::UPDATE_POWER, [this](const Args&) { UpdatePowerBar(); }},
        {GameEvent::SET_DICE_STATE, [this](const Args& state) { SetRollButtonState(state.At<bool>(0)); }},
    };
}

void UI_Explore::MainUpdate() {
    // Comparing the counts catches changes made outside this screen without an event, and the
    // labels are rewritten only on a difference.
    if (shownCounts != ItemCounts()) UpdateItemCounts();
}

void UI_Explore::SetUpTop() {
    powerSlider = Find<Image>("SliderBar");
    powerText = Find<Text>("PowerTxt");
    UpdatePowerBar();
    OnClick("PauseButton", Click::kOpen, [] { UIManager::Instance().OpenUI("UI_Setting", {true}); });
    OnClick("InfoButton", Click::kOpen, [] { UIManager::Instance().OpenUI("UI_ExploreDetails"); });
}

void UI_Explore::SetUpMiddle() {
    for (int number = 1; number <= kFaces; ++number) {
        OnClick(fmt::format("Button ({})", number), Click::kAction, [this, number] {
            // This only schedules the walk. The SET_DICE_STATE event sent on the way also closes
            // the group of faces, through SetRollButtonState(true).
            ThrowDiceByStep(number);
            kRemoteDice.Spend();
            UpdateDiceNumber();
        });
    }
    for (std::size_t i = 0; i < dirBtnList.size(); ++i) {
        // A button found on an earlier entry is kept, because its object may since have been
        // renamed to an offer such as "2_3_0" and could no longer be found as "left".
        if (dirBtnList[i]) continue;
        dirBtnList[i] = Find<Button>(kDirectionButtons[i]);
        OnClick(kDirectionButtons[i], Click::kAction, [this, i] { ChooseDirection(dirBtnList[i]->Object()); });
    }
    Find<Button>("CloseBtn").onClick.Set([this] { dicePointGroup->Hide(); });
    SetDirButtonGroupVisible({});
}

void UI_Explore::SetUpBottom() {
    rollClickBtn = Find<Button>("ShaiziButton");
    aiDiceBtn = Find<Button>("MoveStepButton");
    dicePointGroup = Find("DicePointGroup");
    dicePointGroup->Hide();
    Find<Text>("StepTxt").SetText("");
    UpdateItemCounts();
    OnClick("ShaiziButton", Click::kAction, [this] { ThrowDice(); });
    OnClick("RadiusButton", Click::kAction, [this] { UseSearchlight(); });
    OnClick("MoveStepButton", Click::kAction, [this] { ToggleRemoteDice(); });
    OnClick("PowerAddButton", Click::kAction, [this] { UseChickenLeg(); });
}

void UI_Explore::OnClick(std::string_view buttonName, std::string_view sound, Callback<> action) {
    // The sound is captured as a view, so it must point at text that outlives the handler, as a
    // literal does. The button's name is used at once and needs no such care.
    Find<Button>(buttonName).onClick.Set([sound, action = std::move(action)] {
        PlaySound(sound);
        action();
    });
}

void UI_Explore::ThrowDice() {
    // The tutorial calls this directly, past the button.
    if (!rollClickBtn->IsInteractable()) return;
    const int number = Chance().Range(1, kFaces + 1);
    if (number == kFaces) SkillManager::Instance().CreateOnceSkill(SkillType::SKILL_CONSUME_POWER);

    const Ref<SceneObject> die =
        ResourceManager::Instance().GetResourceInstantiate("act_dice", &Object(), ResourceType::TemplateItem);
    die->SetPosition(rollClickBtn->Object().Position());
    FlyDie(*die, number);
    // The die goes after the same 1.5 seconds that the walk waits. The flight takes the first 0.5
    // of them, which leaves a second for the landing animation.
    After(kThrowSeconds, [die] { die->Destroy(); });
    WalkAfter(kThrowSeconds, number);
}

void UI_Explore::ThrowDiceByStep(int step) {
    // Differs from a throw in its shorter wait, 0.5 seconds, and in showing no die.
    WalkAfter(kRemoteDiceSeconds, step);
}

void UI_Explore::WalkAfter(float seconds, int step) {
    // The flag goes up before the event is sent and comes down before StartMove. Were it still up
    // during the move, SetRollButtonState(false) would leave the controls locked.
    throwing = true;
    After(seconds, [this, step] {
        throwing = false;
        MapManager::Instance().StartMove(step);
    });
    UIManager::Instance().SendUIEvent(GameEvent::SET_DICE_STATE, {true});
}

// Each update sets out from where the last one left the die, so it closes in on the landing point early.
void UI_Explore::FlyDie(SceneObject& die, int number) {
    // `t` runs evenly from 0 to 1.3 in half a second. Going past 1 lets the die drop below the
    // landing point: it ends at y = -200 - 39 = -239. The animation queued then is named after the
    // number, such as "4". Both lambdas hold the die by reference, which relies on ThrowDice
    // keeping it for longer than the flight.
    Tween::Number(die, 0, kFlightEnd, kFlightSeconds,
                  [&die](float t) {
                      die.SetLocalPosition({Parabola(die.LocalPosition(), kLandingPoint, kFlightHeight, t), 0});
                  })
        .SetEase(Ease::Linear)
        .OnComplete([&die, number] { die.Get<Rig>().Queue(std::to_string(number), false, kLandingDelay); });
}

Vec2 UI_Explore::Parabola(Vec2 start, Vec2 end, float height, float t) {
    // The straight part stops at `end` while the lift goes on. With height 10 the lift is 10 * 10
    // * 0.5 * 0.5 = 25 at `t` = 0.5, zero at 0 and 1, and 100 * 1.3 * -0.3 = -39 at 1.3.
    return Lerp(start, end, Clamp01(t)) + Vec2{0, 10 * height * t * (1 - t)};
}

void UI_Explore::SetDirButtonGroupVisible(const Args& offer) {
    // Hiding all four first keeps directions of an earlier offer from staying on screen beside the
    // new ones.
    for (const auto& button : dirBtnList) button->Object().Hide();
    // Empty arguments read as 0 steps here, so the call ends with the buttons hidden and the lists
    // are not looked for.
    const int steps = offer.AtOr<int>(2, 0);
    if (steps <= 0) return;
    const auto directions = offer.At<std::vector<DirType>>(0);
    const auto moveTypes = offer.At<std::vector<MoveType>>(1);
    for (std::size_t i = 0; i < directions.size(); ++i) {
        const int direction = static_cast<int>(directions[i]);
        // The direction's value is the index of its button; `at` throws on a value outside 0 to 3.
        SceneObject& button = dirBtnList.at(direction)->Object();
        // The name carries the offer to ChooseDirection: direction 2 with 3 steps and move type 0
        // becomes "2_3_0". `at` also throws when there are fewer move types than directions,
        // before the plain indexing below.
        button.name = fmt::format("{}_{}_{}", direction, steps, static_cast<int>(moveTypes.at(i)));
        button.Find("Onward").SetActive(moveTypes[i] != MoveType::BACKUP);
        button.Find("Back").SetActive(moveTypes[i] == MoveType::BACKUP);
        button.Show();
    }
}

void UI_Explore::ChooseDirection(const SceneObject& button) {
    const auto offer = Split(button.name, '_');
    // "2_3_0" is read back as CornerMove(2, 3, 0). The order must match the one written in
    // SetDirButtonGroupVisible, and a name without an offer, such as "up", makes `value` throw.
    const auto number = [&offer](std::size_t index) { return ParseNumber<int>(offer.at(index)).value(); };
    // Hidden before the move, so that an offer made in the course of CornerMove would not be
    // hidden again by this call.
    SetDirButtonGroupVisible({});
    MapManager::Instance().CornerMove(number(0), number(1), number(2));
}

// A reward's walk can end while the die is still in the air, and must not free the button then.
void UI_Explore::SetRollButtonState(bool disabled) {
    // Both conditions must hold: a request to enable the controls in mid-throw leaves them
    // disabled.
    const bool usable = !disabled && !throwing;
    rollClickBtn->SetInteractable(usable);
    aiDiceBtn->SetInteractable(usable);
    // The group of faces may be open when the lock comes, and its buttons would start a second
    // walk.
    if (!usable) dicePointGroup->Hide();
}

void UI_Explore::UpdatePowerBar() {
    const MapModule& map = Module<MapModule>();
    powerSlider->SetFill(map.PowerShare());
    // Rounding up keeps a remainder visible: 0.2 power reads as 1, not 0.
    powerText->SetText(fmt::format("{} / {}", static_cast<int>(std::ceil(map.CurrentPowerNumber)), map.PowerMaxNumber));
}

void UI_Explore::UseSearchlight() {
    if (!kSearchlight.Check()) return;
    // The radius is passed on first and raised afterwards: the first searchlight gets 3, the next
    // 4. Nothing sets it back while this screen object lives.
    MapManager::Instance().UsePromp(radius++);
    kSearchlight.Spend();
    UpdateItemCounts();
}

void UI_Explore::ToggleRemoteDice() {
    // Opening the group needs a remote die but spends none; that happens when a face is chosen.
    // With none left, the group stays as it is and the shortage message shows.
    if (kRemoteDice.Check()) dicePointGroup->SetActive(!dicePointGroup->IsActive());
}

void UI_Explore::UseChickenLeg() {
    if (!kChickenLeg.Check()) return;
    Module<MapModule>().ReducePowerByPercent(kChickenLegPercent);
    kChickenLeg.Spend();
    UpdateItemCounts();
}

void UI_Explore::UpdateItemCounts() {
    // Remembering the counts together with the labels keeps MainUpdate from writing the same texts
    // again.
    shownCounts = ItemCounts();
    for (const BoardItem& item : {kSearchlight, kRemoteDice, kChickenLeg}) {
        Find<Text>(item.label).SetText(Localised(item.countKey, std::to_string(item.Count())));
    }
}
