#pragma once

#include "museum/visitors/QueueUp.h"

/// The queue at the entrance. Each tick it sends its head in, if a spot is free.
class QueueUpCom final : public QueueUp {
public:
    using QueueUp::GetQueuePosition;

    /// The first three places run down to the left; then the line turns and runs down to the right.
    Vec3 GetQueuePosition(int index) const override;
    void QueueUpdate() override;
};
