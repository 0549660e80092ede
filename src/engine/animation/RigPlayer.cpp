/*
 * Runs entries on tracks in two separate halves. `Advance` moves each track's clock, swaps in
 * queued entries that are due and collects callbacks, which run at the end. `Pose` changes nothing
 * in the player: it starts from the rest pose and lays the tracks over it from the lowest up,
 * blending where an entry is younger than its mix time.
 */
#include "engine/animation/RigPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Error.h"
#include "engine/core/Log.h"

double RigEntry::End() const {
    // A loop of 1.5 s with two passes done ends its current pass at 4.5. A single run that ended
    // long ago counts as ending now, so what is queued behind it does not start in the past.
    return Repeats() ? (passes + 1) * Length() : std::max(Length(), time);
}

void RigEntry::Apply(const RigPose& rest, RigPose& pose) const {
    if (!animation) return;
    // A single run holds its last moment once it is over.
    animation->Apply(static_cast<float>(Repeats() ? std::fmod(time, Length()) : std::min(time, Length())), rest, pose);
}

RigEntry& RigPlayer::Play(std::string_view name, bool loop, int track) {
    RigEntry entry = NewEntry(name, loop);
    Track& target = TrackAt(track);
    target.queue.clear();
    // With nothing on the track there is nothing to blend from.
    if (!target.current.animation) entry.mix = 0;
    Begin(target, std::move(entry));
    return target.current;
}

RigEntry& RigPlayer::Queue(std::string_view name, bool loop, float delay, int track) {
    return Append(TrackAt(track), NewEntry(name, loop), delay);
}

RigEntry& RigPlayer::QueueEmpty(float mix, float delay, int track) {
    // Without an animation the entry changes no channel, so blending into it leads back to what
    // the lower tracks show.
    RigEntry entry;
    entry.mix = mix;
    return Append(TrackAt(track), std::move(entry), delay);
}

std::string_view RigPlayer::CurrentAnimation(int track) const {
    if (track < 0 || track >= std::ssize(tracks) || !tracks[track].current.animation) return {};
    return tracks[track].current.animation->name;
}

void RigPlayer::Advance(float seconds) {
    Calls calls;
    // A negative time scale makes the clocks stand still; they never run backwards.
    for (Track& track : tracks) AdvanceTrack(track, std::max(seconds * timeScale, 0.0F), calls);
    // A callback may call `Play`, which can resize `tracks` or replace an entry, so none may run
    // inside the loop above.
    for (const auto& call : calls) Attempt(call);
}

void RigPlayer::Pose(const RigPose& rest, RigPose& pose) const {
    pose = rest;
    for (const Track& track : tracks) {
        const RigEntry& entry = track.current;
        // A mix of 0 always ends here, which keeps the division below from dividing by zero.
        if (entry.time >= entry.mix) {
            entry.Apply(rest, pose);
            continue;
        }
        // Both sides of the blend start from what the lower tracks gave. At 0.1 s into a mix of
        // 0.4 s, the pose moves a quarter of the way from the previous entry to this one.
        RigPose target = pose;
        entry.Apply(rest, target);
        track.previous.Apply(rest, pose);
        const auto weight = static_cast<float>(entry.time / entry.mix);
        for (std::size_t bone = 0; bone < pose.size(); ++bone) pose[bone].BlendTowards(target[bone], weight);
    }
}

void RigPlayer::SetData(const RigData* rig) {
    data = rig;
    ClearTracks();
}

RigEntry RigPlayer::NewEntry(std::string_view name, bool loop) const {
    if (!data) Fail("cannot play \"{}\" without a rig", name);
    RigEntry entry;
    entry.animation = data->FindAnimation(name);
    if (!entry.animation) Fail("the rig \"{}\" has no animation \"{}\"", data->name, name);
    entry.loop = loop;
    entry.mix = data->mix;
    return entry;
}

RigPlayer::Track& RigPlayer::TrackAt(int index) {
    if (index < 0) Fail("there is no track {}", index);
    if (index >= std::ssize(tracks)) tracks.resize(index + 1);
    return tracks[index];
}

RigEntry& RigPlayer::Append(Track& track, RigEntry entry, float delay) {
    entry.startsAt = (track.queue.empty() ? track.current : track.queue.back()).End() + std::max(delay, 0.0F);
    return track.queue.emplace_back(std::move(entry));
}

void RigPlayer::Begin(Track& track, RigEntry entry) {
    track.previous = std::exchange(track.current, std::move(entry));
    track.previous.onComplete = nullptr;
}

void RigPlayer::AdvanceTrack(Track& track, double seconds, Calls& calls) {
    track.current.time += seconds;
    while (!track.queue.empty() && track.current.time >= track.queue.front().startsAt) {
        RigEntry next = std::move(track.queue.front());
        track.queue.erase(track.queue.begin());
        // The overshoot carries over: at 1.2 with a start at 1.0, the next entry begins at 0.2.
        // The old clock is then set back to 1.0, so that events after the handover are not
        // reported. A long step can pass through several entries.
        next.time = track.current.time - next.startsAt;
        track.current.time = next.startsAt;
        Report(track.current, calls);
        Begin(track, std::move(next));
    }
    Report(track.current, calls);
}

void RigPlayer::Report(RigEntry& entry, Calls& calls) {
    while (entry.animation && (entry.passes == 0 || entry.Repeats())) {
        // For a loop of 2 s at time 5, this is 5, then 3, then 1, so two passes complete and the
        // third reports its events up to 1 s. A single run leaves the loop after one pass.
        const double elapsed = entry.time - entry.passes * entry.Length();
        const std::vector<RigEvent>& events = entry.animation->events;
        for (; entry.nextEvent < events.size() && events[entry.nextEvent].time <= elapsed; ++entry.nextEvent) {
            // The event lives in the rig's data, not in the entry, so the pointer outlasts a
            // callback that replaces the entry.
            calls.emplace_back([this, event = &events[entry.nextEvent]] { onEvent(*event); });
        }
        if (elapsed < entry.Length()) return;

        ++entry.passes;
        entry.nextEvent = 0;
        if (entry.onComplete) calls.push_back(entry.onComplete);
        if (onComplete) calls.emplace_back([this] { onComplete(); });
    }
}
