#include "museum/visitors/GuestAIController.h"

#include "museum/visitors/LeaveState.h"
#include "museum/visitors/QueueUpState.h"
#include "museum/visitors/VisitState.h"

namespace {

/// A state in which the visitor does nothing more. The game sends nobody into one.
class DormantState final : public FSMState {
public:
    explicit DormantState(FSMStateID id) : FSMState(id) {}

    void Reason(BaseActor&) override {}
    void Act(BaseActor&) override {}
    void Release() override {}
};

}  // namespace

void GuestAIController::ConstructFSM() {
    AddFSMState(std::make_shared<QueueUpState>());
    AddFSMState(std::make_shared<VisitState>());
    AddFSMState(std::make_shared<LeaveState>());
    AddFSMState(std::make_shared<DormantState>(FSMStateID::Escape));
    AddFSMState(std::make_shared<DormantState>(FSMStateID::Dead));
}
