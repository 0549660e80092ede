#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/animation/RigData.h"
#include "engine/core/Signal.h"

/// One run of an animation on a track. The reference to it that a player hands out is for use at once.
class RigEntry {
public:
    /// Called when the animation reaches its end; for a loop, at the end of every pass.
    std::function<void()> onComplete;
    /// Seconds over which it blends in from the entry before it.
    float mix = 0;

private:
    friend class RigPlayer;

    double Length() const { return animation ? animation->length : 0; }
    bool Repeats() const { return loop && Length() > 0; }
    /// When the pass under way ends, on this entry's clock.
    double End() const;
    void Apply(const RigPose& rest, RigPose& pose) const;

    /// Null for an empty entry.
    const RigAnimation* animation = nullptr;
    bool loop = false;
    /// When it takes over, on the clock of the entry before it.
    double startsAt = 0;
    double time = 0;
    int passes = 0;
    std::size_t nextEvent = 0;
};

/// Plays the animations of a rig on tracks; a higher track overrides the channels that it has keys for.
/// Advancing only moves clocks and reports what they pass: the pose is worked out when it is asked for.
class RigPlayer {
public:
    /// Called whenever any entry completes, after the entry's own callback.
    Signal<> onComplete;
    Signal<const RigEvent&> onEvent;

    /// Null until the player has been given a rig.
    const RigData* Data() const { return data; }
    bool HasAnimation(std::string_view name) const { return data && data->FindAnimation(name); }

    /// Starts an animation from its beginning and drops the track's queue. An unknown name is an error.
    RigEntry& Play(std::string_view name, bool loop = false, int track = 0);

    /// Plays an animation `delay` seconds after the track's last entry ends (a loop: after the pass under way).
    RigEntry& Queue(std::string_view name, bool loop = false, float delay = 0, int track = 0);

    /// Queues an entry that lets the track fade out over `mix` seconds.
    RigEntry& QueueEmpty(float mix, float delay = 0, int track = 0);

    /// Drops every entry without completing it, which leaves the rest pose.
    void ClearTracks() { tracks.clear(); }

    /// The name of the track's animation, also once it has ended; empty when there is none.
    std::string_view CurrentAnimation(int track = 0) const;

    float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale) { timeScale = scale; }

    /// Callbacks run after all tracks have moved, so they are free to play something else.
    void Advance(float seconds);

    /// Turns `pose` into the current pose of a skin whose rest pose is `rest`.
    void Pose(const RigPose& rest, RigPose& pose) const;

protected:
    /// Also clears the tracks.
    void SetData(const RigData* rig);

private:
    struct Track {
        RigEntry current;
        /// What `current` blends in from; its clock stands still.
        RigEntry previous;
        std::vector<RigEntry> queue;
    };
    using Calls = std::vector<std::function<void()>>;

    RigEntry NewEntry(std::string_view name, bool loop) const;
    Track& TrackAt(int index);
    static RigEntry& Append(Track& track, RigEntry entry, float delay);
    static void Begin(Track& track, RigEntry entry);
    void AdvanceTrack(Track& track, double seconds, Calls& calls);
    void Report(RigEntry& entry, Calls& calls);

    const RigData* data = nullptr;
    std::vector<Track> tracks;
    float timeScale = 1;
};
