#pragma once

#include "engine/scene/Component.h"

class Image;
class Rig;
struct ItemConfigData;

/// The little stage at the top of an event's panel. It plays in the museum with two visitors, or on the map being
/// explored with the team.
class EventPicture final : public Component {
public:
    static void Describe(Bindings<EventPicture>& bind);

    /// The scene that is named after the event's key, or a plain one if there is none.
    void ShowQuestion(int eventType, int key);
    /// The two cheer over an item, or hang their heads over its loss. Without an item they stand alone.
    void ShowOutcome(int eventType, const ItemConfigData* item, bool lucky);

private:
    void SetStage(int eventType, const char* animation);

    Ref<SceneObject> places;
    Ref<Rig> lead;
    /// Only where outcomes are shown.
    Ref<Rig> companion;
    Ref<Image> prize;
    Ref<SceneObject> luck;
    Ref<SceneObject> mishap;
    /// Only where questions are.
    Ref<SceneObject> subjects;
};
