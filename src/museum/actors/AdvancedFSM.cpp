/*
 * Holds an actor's states and switches between them, either by id or through the transitions that
 * the current state lists. Both ways end in `PerformTransition(FSMStateID)`, which resets the
 * state it enters. Ids are unique in the list, so a lookup has one possible result.
 */
#include "museum/actors/AdvancedFSM.h"

#include <algorithm>

#include <fmt/core.h>

#include "framework/debug/DebugConsole.h"

void AdvancedFSM::AddFSMState(std::shared_ptr<FSMState> state) {
    if (!state) return DebugConsole::DebugLogError("FSM ERROR: Null reference is not allowed");
    if (std::ranges::find(fsmStates, state->ID(), &FSMState::ID) != fsmStates.end()) {
        return DebugConsole::DebugLogError(fmt::format(
            "FSM ERROR: Trying to add a state that was already inside the list:{}", static_cast<int>(state->ID())));
    }
    if (fsmStates.empty()) {
        // The first state becomes current without `ResetFSMState`, so it starts from its
        // constructed values.
        currentState = state;
        currentStateID = state->ID();
    }
    fsmStates.push_back(std::move(state));
}

void AdvancedFSM::DeleteState(FSMStateID id) {
    // Only the list changes: a deleted state that is current stays current until the next
    // transition.
    if (std::erase_if(fsmStates, [id](const auto& state) { return state->ID() == id; }) == 0) {
        DebugConsole::DebugLogError("FSM ERROR: The state passed was not on the list. Impossible to delete it");
    }
}

void AdvancedFSM::PerformTransition(FSMStateID id) {
    currentStateID = id;
    const auto state = std::ranges::find(fsmStates, id, &FSMState::ID);
    if (state == fsmStates.end()) return;
    currentState = *state;
    // Entering the state that is already current resets it as well.
    currentState->ResetFSMState();
}

void AdvancedFSM::PerformTransition(Transition trans, int stateIndex) {
    const std::vector<FSMStateID>* outputs = currentState ? currentState->GetOutputState(trans) : nullptr;
    if (!outputs || outputs->empty())
        return DebugConsole::DebugLogError("FSM ERROR: The transation was not on the list");
    // If the transition lists Rest and then Leave, index 1 enters Leave. An index outside the list
    // makes `at` throw.
    PerformTransition(outputs->at(static_cast<std::size_t>(stateIndex)));
}

void AdvancedFSM::ReleaseStates() {
    // Cleared first, so `CurrentState` is already null while the states release what they hold.
    currentState = nullptr;
    for (const auto& state : fsmStates) state->Release();
    fsmStates.clear();
}
