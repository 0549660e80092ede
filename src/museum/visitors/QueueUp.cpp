/*
 * Keeps visitors in order of arrival and calls QueueUpdate at intervals, leaving it to subclasses
 * what a tick does and where the places lie.
 */
#include "museum/visitors/QueueUp.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "museum/actors/BaseActor.h"

namespace {

constexpr float kTickSeconds = 0.4F;

}  // namespace

QueueUp::QueueUp() = default;
QueueUp::~QueueUp() = default;

void QueueUp::OnFrame() {
    currentTime += FrameSeconds();
    if (currentTime < kTickSeconds) return;
    // The overshoot is dropped, so the interval stretches to whole frames: at 0.25 seconds a
    // frame, a tick comes every 0.5.
    currentTime = 0;
    QueueUpdate();
}

void QueueUp::AddToQueueList(BaseActor& actor) {
    if (IndexOf(actor) == Count()) queue.emplace_back(actor);
}

BaseActor* QueueUp::RemoveFromQueueList() {
    if (queue.empty()) return nullptr;
    BaseActor* head = queue.front().Get();
    // Everybody behind moves up one index, so their next position request leads them forward.
    queue.erase(queue.begin());
    return head;
}

void QueueUp::Clear() {
    queue.clear();
}

Vec3 QueueUp::GetQueuePosition(const BaseActor& actor) const {
    const int index = IndexOf(actor);
    return index == 0 || index == Count() ? Object().Position() : GetQueuePosition(index);
}

int QueueUp::IndexOf(const BaseActor& actor) const {
    return static_cast<int>(std::find(queue.begin(), queue.end(), &actor) - queue.begin());
}
