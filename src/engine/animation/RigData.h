#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

struct Sprite;

/// Everything about one bone that an animation can change.
struct BonePose {
    /// `Layer` and `Picture` hold whole numbers, which are never blended.
    enum Channel { X, Y, Rotation, ScaleX, ScaleY, Red, Green, Blue, Alpha, Layer, Picture, ChannelCount };

    std::array<float, ChannelCount> values{0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0};

    Affine2 Placement() const;
    Color Tint() const { return {values[Red], values[Green], values[Blue], values[Alpha]}; }

    /// Moves the share `weight` of the way to `other`, and takes its layer and picture at once.
    void BlendTowards(const BonePose& other, float weight);
};

/// One entry for each bone of a rig.
using RigPose = std::vector<BonePose>;

struct RigBone {
    std::string name;
    /// An earlier bone, or -1.
    int parent = -1;
    bool additive = false;
};

/// One look of a rig: its proportions and its art.
struct RigSkin {
    std::string name;
    RigPose rest;
    /// By the `Picture` channel; null where this skin shows nothing.
    std::vector<const Sprite*> pictures;
};

struct RigKey {
    float time = 0;
    float value = 0;
    /// How the value is approached; nothing for a jump.
    std::optional<Ease> ease;
};

/// The course of one channel of one bone.
struct RigCurve {
    int bone = 0;
    BonePose::Channel channel = BonePose::X;
    /// By rising time; never empty.
    std::vector<RigKey> keys;

    float ValueAt(float time) const;
};

/// A named moment of an animation.
struct RigEvent {
    float time = 0;
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

struct RigAnimation {
    std::string name;
    float length = 0;
    std::vector<RigCurve> curves;
    /// By rising time.
    std::vector<RigEvent> events;

    /// Overwrites the channels of `pose` that this animation has keys for.
    void Apply(float time, const RigPose& rest, RigPose& pose) const;
};

/// The contents of a rig file, shared by all who show it. See docs/rigs.md.
struct RigData {
    std::string name;
    /// Seconds over which one animation blends into the next.
    float mix = 0;
    std::vector<RigBone> bones;
    /// Never empty.
    std::vector<RigSkin> skins;
    std::vector<RigAnimation> animations;

    const RigSkin* FindSkin(std::string_view skinName) const;
    const RigAnimation* FindAnimation(std::string_view animationName) const;
};
