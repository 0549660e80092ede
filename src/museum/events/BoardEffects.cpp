/*
 * Carries out the rewards that act on an expedition by passing their amount to the board or the
 * power pool. Both are reached through Seam, so this code does not depend on the classes that
 * implement them. Power changes also show a tip.
 */
#include "museum/events/BoardEffects.h"

#include "engine/core/Log.h"
#include "engine/scene/Seam.h"
#include "framework/ui/TipManager.h"
#include "museum/events/BoardControl.h"

namespace {

// In cells. The view reward passes this radius and ignores its own amount.
constexpr float kWideViewRadius = 50;

// Looked up at each use rather than stored, because the board exists only in the exploration
// scene.
BoardControl& Board() {
    return Seam<BoardControl>::Get();
}

PowerPool& Power() {
    return Seam<PowerPool>::Get();
}

void TellPowerChange(int amount) {
    TipManager::Instance().ShowMsg(fmt::format("{0}体力{1}", amount < 0 ? "减少" : "增加", amount));
}

}  // namespace

void AddViewEffect::EnterEventEffect() {
    Board().UsePromp(kWideViewRadius);
}

void AIDiceMoveEffect::EnterEventEffect() {
    Board().StartMove(value);
}

void MovePlayerBackEffect::EnterEventEffect() {
    Board().EventEffectBackMove(value);
}

void MovePlayerBackToStartPointEffect::EnterEventEffect() {
    Board().EventEffectBackToStartPoint();
}

void PowerReduceByNumerEffect::EnterEventEffect() {
    Power().ReducePowerByNumber(value);
    TellPowerChange(value);
}

void PowerReduceByPercentEffect::EnterEventEffect() {
    Power().ReducePowerByPercent(static_cast<float>(value));
    TellPowerChange(value);
}

void AddDiceEffect::EnterEventEffect() {
    Log::Info("-------------添加骰子功能——------------");
}
