#pragma once

#include <string>
#include <vector>

#include "engine/animation/RigPlayer.h"
#include "engine/render/Drawable.h"

/// Shows a rig in one of its skins, in a scene or a panel, and plays its animations. See docs/rigs.md.
class Rig final : public Drawable, public RigPlayer {
public:
    static void Describe(Bindings<Rig>& bind);

    void OnAnimate() override;
    void Draw(Painter& painter) override;

    /// Starts afresh as "rigs/<rigName>.xml", in its first skin unless one is named. The layout's starting animation
    /// plays again if that rig has it.
    void Load(std::string_view rigName, std::string_view skinName = {});
    /// Starts afresh with the rig, the skin and the starting animation of another.
    void ShowSameAs(const Rig& other);

    std::string_view Skin() const { return skin ? std::string_view(skin->name) : std::string_view(); }
    /// Changes the skin while the animations go on. An unknown name is an error.
    void SetSkin(std::string_view name);

    /// The rectangle around the current pose, in screen units around the object's pivot.
    Rect Bounds();

    /// Flips it from left to right.
    bool mirrored = false;

private:
    /// A bone as it is drawn.
    struct Piece {
        Affine2 placement;
        Color color;
        float layer = 0;
        const Sprite* sprite = nullptr;
        bool additive = false;
    };

    void ApplyLayout();
    void Restart(const RigData* rig, const RigSkin* newSkin);
    /// Fills `pieces` with what shows now, back to front.
    void PlacePieces();

    const RigSkin* skin = nullptr;
    std::vector<std::string> startSkins;
    std::string startAnimation;
    bool startLoops = true;

    // Kept between frames only for their memory.
    RigPose pose;
    std::vector<Piece> pieces;
};
