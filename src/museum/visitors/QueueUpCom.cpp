#include "museum/visitors/QueueUpCom.h"

#include "engine/scene/SceneObject.h"
#include "museum/actors/AIController.h"
#include "museum/actors/BaseActor.h"
#include "museum/scene/GameManager.h"

Vec3 QueueUpCom::GetQueuePosition(int index) const {
    const Vec3 head = Object().Position();
    const auto i = static_cast<float>(index);
    if (index <= 2) return {head.x - 0.25F * i, head.y - 0.1F * i, 0};
    return {head.x + 0.3F * (i - 4), head.y - 0.15F * (i - 1), 0};
}

void QueueUpCom::QueueUpdate() {
    GameManager& game = GameManager::Instance();
    // A hidden visitor claims no spot, so a single free one would call the whole line in.
    if (!game.AreGuestsShown() || !game.GetFreeVisitSpotState()) return;
    BaseActor* head = RemoveFromQueueList();
    if (!head) return;
    game.SetCurrentQueueNumber(game.CurrentQueueNumber() - 1);
    game.ShowGuestNumber();
    head->AiController->SetTransition(FSMStateID::VisitStart);
}
