#pragma once

#include <string>

#include "framework/Callback.h"
#include "museum/actors/AnimatedActor.h"

class AIController;
class PopUpCom;
struct CustomerConfigData;

/// A figure that walks about the museum, driven by a state machine. Its animations come in pairs: those ending in "a"
/// face the viewer, and those ending in "b" face away.
class BaseActor : public AnimatedActor {
public:
    /// World units a second.
    static constexpr float kWalkingSpeed = 0.87F;

    BaseActor();
    ~BaseActor() override;

    void Init() override;
    virtual void InitAIController() {}
    void OnFrame() override;
    virtual void Release();

    void SetSpeed(float speed);
    float GetSpeed() const;

    /// Turns it to walk in a direction, unless it has arrived.
    void RunFaceDirection(Vec2 direction, bool isReach);
    /// Mirrors it towards a place, and gives the letter of the animations that face that way.
    std::string StandFaceDirection(Vec3 targetPosition);

    /// Hangs a bubble over it, in place of any other, until that is tapped. Faces: 1 pleased, 2 smitten, 3 cross.
    void ShowPopUp(Callback<> callback, int faceType);
    void ClosePopUp();

    int ActorID = 0;
    Ref<AIController> AiController;
    /// The visit spot where it stands, and that spot's name.
    Ref<SceneObject> Target;
    std::string CurrentSplotName;
    const CustomerConfigData* CustomerData = nullptr;

protected:
    /// From its feet to its bubble.
    Vec3 offPos{0};

private:
    Ref<PopUpCom> popUp;
};
