#pragma once

#include <map>
#include <vector>

class BaseActor;

enum class FSMStateID {
    BuyTicket,
    VisitStart,
    VisitEnd,
    QueueUp,
    Rest,
    Drink,
    Photo,
    TriggerEvent,
    Leave,
    Escape,
    Dead,
    None
};
enum class Transition { VisitOver, RestOver, QueueUpOver };

/// One state of an actor's machine. It acts in the actor's step of each frame, and reasons about leaving once every
/// actor has had its step.
class FSMState {
public:
    virtual ~FSMState() = default;

    virtual void Reason(BaseActor& actor) = 0;
    virtual void Act(BaseActor& actor) = 0;
    /// Forgets what it refers to.
    virtual void Release() = 0;

    FSMStateID ID() const { return stateID; }
    bool GetMoveOver() const { return moveOver; }
    /// Runs whenever the state is entered.
    void ResetFSMState();

    void AddTransition(Transition transition, FSMStateID id) { map[transition].push_back(id); }
    void DeleteTransition(Transition transition) { map.erase(transition); }
    /// Null when the transition leads nowhere.
    const std::vector<FSMStateID>* GetOutputState(Transition transition) const;

protected:
    explicit FSMState(FSMStateID id, float wait = 0) : waiTime(wait), stateID(id) {}

    float waiTime;
    float currenTime = 0;
    /// The actor has reached this state's destination.
    bool moveOver = false;
    /// The state wants to be left.
    bool ChangeState = false;

private:
    std::map<Transition, std::vector<FSMStateID>> map;
    FSMStateID stateID;
};
