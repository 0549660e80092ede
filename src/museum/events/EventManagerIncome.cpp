/*
 * Pays the exhibits' income every five seconds once IsStartAcount is set. TickIncome collects the
 * frame times and then chooses between two ways of paying. With the stands in view, each one is
 * paid separately and a label rises over it; otherwise the total is paid in one sum without
 * labels. Both ways end in Earn, which writes to the player module.
 */
#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/scene/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "framework/resources/ResourceManager.h"
#include "framework/scenes/CSceneManager.h"
#include "framework/ui/UIManager.h"
#include "museum/events/EventManager.h"
#include "museum/player/PlayerModule.h"
#include "museum/treasure/TreasureManager.h"

namespace {

constexpr float kIncomeSeconds = 5;

/// The label's template draws its number this far back, over the stand.
constexpr Vec2 kLabelOffset{300, -200};
constexpr float kLabelRise = 40;
constexpr float kLabelJumpHeight = 20;
constexpr float kLabelSeconds = 1;

double IncomeOf(int goldPerSecond) {
    // Turns a rate into one payment: 12 gold per second gives 12 * 5 = 60.
    return static_cast<double>(goldPerSecond) * static_cast<double>(kIncomeSeconds);
}

/// The parent of the stands while the player is looking at them; else null.
const SceneObject* StandsInView() {
    // The stands are searched for anew at each payment, and a scene without them gives null, which
    // leads to payment in one sum.
    if (UIManager::Instance().IsAllUIOpen() || CSceneManager::CheckCurrentScene("ExploreScene")) return nullptr;
    return World::Current().TryFind("Map/Scene_0/PathObject/SceneExhibitionStand");
}

void ShowAmount(SceneObject& label, std::string_view child, const std::string& amount, bool shown) {
    // Both letterings are written and switched on each use, so a reused label does not keep the
    // other one visible from before.
    Text& text = label.Find<Text>(child);
    text.SetText(amount);
    text.Object().SetActive(shown);
}

}  // namespace

void EventManager::OutOfEarning(const SceneObject& obj, double goldValue, double /*expValue*/, bool hit) {
    const std::shared_ptr<ObjOnGuest> entry = ResourceManager::Instance().getObjOnGuest();
    SceneObject& label = *entry->mGold;
    label.Show();
    const std::string amount = "+ " + GameModuleManager::CountToKorM(goldValue);
    ShowAmount(label, "NumberText", amount, !hit);
    ShowAmount(label, "NumberTextBJ", amount, hit);

    // The stand's position is converted to screen coordinates once, so the label does not follow
    // the stand if the camera moves.
    const Vec3 start{Camera::Main().WorldToScreen(obj.Position()) + kLabelOffset, 0};
    label.SetPosition(start);
    Tween::Jump(label, start + Vec3{0, kLabelRise, 0}, kLabelJumpHeight, kLabelSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([entry] {
            entry->mGold->Hide();
            entry->mIsCanUse = true;
        });
}

void EventManager::TickIncome(float seconds) {
    if (!IsStartAcount) return;
    currenTime += seconds;
    if (currenTime < kIncomeSeconds) return;
    // Starts from zero rather than carrying the rest over, so one long frame of 12 seconds still
    // makes a single payment.
    currenTime = 0;
    if (const SceneObject* stands = StandsInView()) {
        PayStandByStand(*stands);
    } else {
        Earn(IncomeOf(TreasureManager::Instance().GetTreasureCoinsInTable()));
    }
}

void EventManager::PayStandByStand(const SceneObject& stands) {
    TreasureManager& treasures = TreasureManager::Instance();
    for (const ShowTableData& stand : treasures.GetShowTableDataList()) {
        // Stands without a treasure, or not unlocked, earn nothing and show no label.
        if (stand.TreasureID == 0 || stand.Unlock != 1) continue;
        const double gold = IncomeOf(treasures.GetTreasureCoinsByID(stand.TreasureID));
        // The pay does not depend on its label.
        Attempt([&] { OutOfEarning(stands.Find(fmt::format("Pos_100{}", stand.ID)), gold, 0, false); });
        Earn(gold);
    }
}

void EventManager::Earn(double gold) {
    // playerData is set by Init, which must therefore run before the first payment.
    playerData->SetGold(playerData->Gold() + gold);
}
