#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class BaseActor;

/// A line of waiting visitors, whose head stands at its object. It ticks every 0.4 seconds.
class QueueUp : public Component {
public:
    QueueUp();
    ~QueueUp() override;

    void OnFrame() override;

    /// Does nothing for somebody who is in the line already.
    void AddToQueueList(BaseActor& actor);
    /// Takes the head out; null when the line is empty.
    BaseActor* RemoveFromQueueList();
    void Clear();
    int Count() const { return static_cast<int>(queue.size()); }

    /// Where the visitor belongs; for one who is not in the line, its head.
    Vec3 GetQueuePosition(const BaseActor& actor) const;
    virtual Vec3 GetQueuePosition(int /*index*/) const { return Vec3{0}; }
    virtual void QueueUpdate() {}

private:
    /// `Count()` for somebody who is not in the line.
    int IndexOf(const BaseActor& actor) const;

    std::vector<Ref<BaseActor>> queue;
    float currentTime = 0;
};
