/*
 * Turns the pose that the player base class works out into sprites, and connects a rig to its
 * layout. Rig files are read once into a shared store, and an object keeps only pointers to the
 * data and to one of its skins. Loading goes through `Restart`, which hands over the data, sets
 * the skin and plays the starting animation. After that, time only moves the player's clocks.
 * Drawing and measuring each place the pieces anew from the current pose.
 */
#include "engine/animation/Rig.h"

#include <algorithm>
#include <map>

#include "engine/animation/RigReader.h"
#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/core/XmlFile.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/World.h"
#include "engine/services/Assets.h"

namespace {

/// The rigs under "rigs/", each read on first use and then kept.
class RigFiles final : public Singleton<RigFiles> {
public:
    const RigData& Load(std::string_view name) {
        if (const auto found = rigs.find(name); found != rigs.end()) return found->second;
        // A file that fails to read leaves no entry behind, because the rig is stored only once
        // `ReadRig` has returned.
        const std::string path = fmt::format("rigs/{}.xml", name);
        const XmlFile file(path, World::Current().GetAssets().Read(path));
        return rigs.emplace(name, ReadRig(std::string(name), file)).first->second;
    }

private:
    // Rigs hold on to pointers into these entries. A map keeps its elements in place as it grows,
    // so reading another file does not disturb them.
    std::map<std::string, RigData, std::less<>> rigs;
};

const RigSkin& SkinOf(const RigData& rig, std::string_view name) {
    const RigSkin* skin = name.empty() ? &rig.skins.front() : rig.FindSkin(name);
    if (!skin) Fail("the rig \"{}\" has no skin \"{}\"", rig.name, name);
    return *skin;
}

}  // namespace

void Rig::Describe(Bindings<Rig>& bind) {
    bind.Base<Drawable>();
    bind.Field("mirrored", &Rig::mirrored);
    bind.Property("timeScale", &Rig::SetTimeScale);
    bind.Event("onComplete", &Rig::onComplete);

    // These come in any order. Each takes effect at once, so that a mistake is reported with its line.
    const auto starting = [&bind](std::string_view name, auto set) {
        bind.Custom(name, [set](Rig& self, const LayoutValue& value) {
            set(self, value);
            // If "skin" comes before "rig", the name is just remembered, as `ApplyLayout` returns
            // without data. Once "rig" has loaded, the same call puts the skin on.
            self.ApplyLayout();
        });
    };
    const auto setSkins = [](Rig& self, const LayoutValue& value) {
        const std::vector<std::string_view> names = Words(value.text);
        self.startSkins = {names.begin(), names.end()};
    };
    starting("rig", [](Rig& self, const LayoutValue& value) { self.Load(value.text); });
    starting("skin", setSkins);
    starting("skins", setSkins);
    starting("animation", [](Rig& self, const LayoutValue& value) { Read(value, self.startAnimation); });
    starting("loop", [](Rig& self, const LayoutValue& value) { Read(value, self.startLoops); });
}

void Rig::ApplyLayout() {
    if (!Data()) return;
    // Every choice is checked, not only the one that chance picks.
    for (const std::string& name : startSkins) SetSkin(name);
    if (startSkins.size() > 1) SetSkin(World::Current().CosmeticRandom().Pick(startSkins));
    // `Load` may have started the animation already. Clearing first makes `Play` start without a
    // blend, and also leaves the rest pose when no animation is named.
    ClearTracks();
    if (!startAnimation.empty()) Play(startAnimation, startLoops);
}

void Rig::OnAnimate() {
    Advance(FrameSeconds());
}

void Rig::Load(std::string_view rigName, std::string_view skinName) {
    const RigData& rig = RigFiles::Instance().Load(rigName);
    // The skin is looked up before `Restart` changes anything, so an unknown name leaves the
    // object as it was.
    Restart(&rig, &SkinOf(rig, skinName));
}

void Rig::ShowSameAs(const Rig& other) {
    startAnimation = other.startAnimation;
    startLoops = other.startLoops;
    Restart(other.Data(), other.skin);
}

void Rig::Restart(const RigData* rig, const RigSkin* newSkin) {
    SetData(rig);
    skin = newSkin;
    // Unlike in `ApplyLayout`, a missing animation is no error here: the new rig then stands in
    // its rest pose.
    if (HasAnimation(startAnimation)) Play(startAnimation, startLoops);
}

void Rig::SetSkin(std::string_view name) {
    if (!Data()) Fail("cannot wear the skin \"{}\" without a rig", name);
    skin = &SkinOf(*Data(), name);
}

void Rig::Draw(Painter& painter) {
    PlacePieces();
    for (const Piece& piece : pieces) {
        painter.DrawSprite(*piece.sprite, piece.color, piece.placement,
                           piece.additive ? Blend::Additive : Blend::Normal);
    }
}

Rect Rig::Bounds() {
    PlacePieces();
    std::optional<Rect> bounds;
    for (const Piece& piece : pieces) {
        const Rect shown = piece.placement.Bounds(piece.sprite->patches.front().area);
        // The first piece starts the rectangle, so that the origin is not drawn into it by
        // accident.
        bounds = bounds.value_or(shown).Including(shown.min).Including(shown.max);
    }
    return bounds.value_or(Rect{});
}

void Rig::PlacePieces() {
    pieces.clear();
    if (!skin) return;
    Pose(skin->rest, pose);
    const Piece whole{.placement = {.x = {mirrored ? -1 : 1, 0}}, .color = color};
    for (std::size_t i = 0; i < pose.size(); ++i) {
        const RigBone& bone = Data()->bones[i];
        // Parents come before their children in `bones`, so the parent's piece is already there.
        // This needs `pieces` to match `bones` index for index until the loop ends.
        const Piece& parent = bone.parent < 0 ? whole : pieces[bone.parent];
        // Layers add up along the chain: a bone with layer 1 under a parent with layer 2 lands on
        // 3.
        pieces.push_back({parent.placement * pose[i].Placement(), parent.color * pose[i].Tint(),
                          parent.layer + pose[i].values[BonePose::Layer],
                          skin->pictures[static_cast<std::size_t>(pose[i].values[BonePose::Picture])], bone.additive});
    }
    // Only now may pieces go, since a bone that shows nothing still carries its children.
    std::erase_if(pieces, [](const Piece& piece) { return !piece.sprite || piece.color.a <= 0; });
    // The sort is stable, so within a layer the order of the bones decides and a child covers its
    // parent.
    std::ranges::stable_sort(pieces, {}, &Piece::layer);
}
