/*
 * Queues arrangers whose children have changed and settles them together later. `Request` puts an
 * arranger on a shared list, `SettleAll` empties that list, and `Settle` hands the active children
 * to the derived class's `Arrange`, which positions them through `Place` and resizes the object
 * through `FitTo`.
 */
#include "engine/ui/arrange/Arranger.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Singleton.h"
#include "engine/scene/layout/ObjectAttributes.h"

namespace {

struct DueArrangers : Singleton<DueArrangers> {
    std::vector<Ref<Arranger>> list;
};

Arranger::Padding ReadPadding(const LayoutValue& value) {
    std::vector<float> sides;
    for (const std::string_view word : Words(value.text)) sides.push_back(ReadAs<float>({word, value.object}));
    const std::size_t count = sides.size();
    if (count != 1 && count != 2 && count != 4) Fail("padding takes one, two or four numbers");
    // The order is left, top, right, bottom. "8 4" gives 8, 4, 8, 4, and a single number serves
    // all four sides.
    return {sides[0], sides[1 % count], sides[2 % count], sides[3 % count]};
}

}  // namespace

void Arranger::Describe(Bindings<Arranger>& bind) {
    bind.Field("spacing", &Arranger::spacing);
    bind.Field("fit", &Arranger::fit);
    bind.Custom("padding", [](Arranger& self, const LayoutValue& value) { self.padding = ReadPadding(value); });
    bind.Custom("align", [](Arranger& self, const LayoutValue& value) { self.align = ReadRectPoint(value); });
}

// One that resizes its object makes the one above it due again, so nested blocks come out right in any order.
void Arranger::SettleAll() {
    std::vector<Ref<Arranger>>& list = DueArrangers::Instance().list;
    while (!list.empty()) {
        // Taken off the list before it settles, since settling can add entries. The reference is
        // empty if the arranger is gone by now.
        const Ref<Arranger> arranger = std::move(list.back());
        list.pop_back();
        if (arranger) arranger->Settle();
    }
}

void Arranger::Request() {
    if (!std::exchange(due, true)) DueArrangers::Instance().list.emplace_back(this);
}

void Arranger::Settle() {
    std::vector<SceneObject*> children = Object().Children();
    std::erase_if(children, [](const SceneObject* child) { return !child->IsActive(); });
    if (IsEnabled()) Attempt([&] { Arrange(children); });
    // Cleared last, so that requests caused by its own `Arrange` do not queue it again.
    due = false;
}

void Arranger::Place(SceneObject& child, int axis, float start, float blockLength, float alignment) const {
    // Read before the anchors collapse to a point, because the size depends on them; it is then
    // written back as the extra size.
    const float length = child.Size()[axis];
    Rect anchors = child.Anchors();
    anchors.min[axis] = anchors.max[axis] = alignment;
    child.SetAnchors(anchors);
    Vec2 extraSize = child.ExtraSize();
    extraSize[axis] = length;
    child.SetExtraSize(extraSize);

    Vec3 offset = child.Offset();
    // Offsets count from the anchor point. With a block of 100, padding of 10 on both sides and
    // alignment 0.5, the block starts at 10 - 120 * 0.5 = -50.
    const float blockStart = PaddingBefore()[axis] - (blockLength + PaddingAround()[axis]) * alignment;
    offset[axis] = blockStart + start + length * child.Pivot()[axis];
    child.SetOffset(offset);
}

void Arranger::FitTo(int axis, float blockLength) {
    // A side that spans its parent gets its length from there and is left alone.
    if (!fit || Object().Anchors().Size()[axis] != 0) return;
    Vec2 size = Object().ExtraSize();
    size[axis] = blockLength + PaddingAround()[axis];
    Object().SetExtraSize(size);
}
