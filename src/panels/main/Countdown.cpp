/*
 * Rewrites the remaining time only when its count of whole seconds differs from the last one
 * written.
 */
#include "panels/main/Countdown.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/time/TimeDifferenceManager.h"

void Countdown::OnCreated() {
    text = Object().FirstBelow<Text>();
}

void Countdown::ShowTimeUntil(DateTime end) {
    const DateTime now = TimeDifferenceManager::GetWebTime();
    // Integer division drops the fraction, so 1.9 seconds left counts as 1.
    const std::int64_t seconds = TimeDifferenceManager::getDeltaTime(now, end).ticks / TimeSpan::kTicksPerSecond;
    if (seconds == shownSeconds) return;
    shownSeconds = seconds;
    text->SetText(TimeDifferenceManager::getDeltaTimeStr(now, end));
}
