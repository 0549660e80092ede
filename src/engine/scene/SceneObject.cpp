/*
 * Holds the tree of scene objects, in which a parent owns its children and components. A move to
 * another parent is a Detach followed by an Adopt. Visibility flows down the tree and on into the
 * components' running state, while news of changed children goes up one level. Whatever is
 * destroyed passes to the world's dead lists instead of being freed on the spot, so code still
 * running in it can return. Loops that call hooks walk copied lists, because a hook may add,
 * remove or reorder entries.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/World.h"
#include "engine/scene/layout/Template.h"

namespace {

// The pointer must be in the list, as the place found is used unchecked. The others keep their
// order.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T* owned) {
    const auto place = std::ranges::find(owners, owned, &std::unique_ptr<T>::get);
    // Moved out before the erase, which would otherwise destroy the object.
    std::unique_ptr<T> taken = std::move(*place);
    owners.erase(place);
    return taken;
}

template <class T>
std::vector<T*> Pointers(const std::vector<std::unique_ptr<T>>& owners) {
    std::vector<T*> pointers;
    pointers.reserve(owners.size());
    for (const auto& owner : owners) pointers.push_back(owner.get());
    return pointers;
}

/// A path's first name, and what follows its slash.
std::pair<std::string_view, std::string_view> FirstName(std::string_view path) {
    // "A/B/C" gives "A" and "B/C"; "A" gives "A" and nothing.
    const std::size_t slash = path.find('/');
    if (slash == std::string_view::npos) return {path, {}};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

}  // namespace

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}
SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& holder = parent ? *parent : World::Current().ActiveScene();
    return holder.Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
}

SceneObject& SceneObject::Copy(SceneObject* newParent) const {
    if (!source) Fail("cannot copy {}: it does not come from a layout", Path());
    // The copy is built afresh from the layout, and only the settings below are carried over from
    // this object as it is now.
    return Template::Build(*source, newParent, [this](SceneObject& copy) {
        copy.name = name;
        copy.SetActive(active);
        copy.SetOffset(offset);
        copy.SetAngles(angles);
        copy.SetScale(scale);
        copy.SetAnchors(anchors);
        copy.SetPivot(pivot);
        copy.SetExtraSize(extraSize);
    });
}

void SceneObject::Destroy() {
    World::Current().doomedObjects.emplace_back(this);
}

void SceneObject::DestroyNow() {
    if (dying) return;
    // Set first, so that hooks calling back in return at once, and Adopt and Attach refuse
    // anything new.
    dying = true;
    // The components go before the children, so none of them is told of each child leaving.
    for (Component* component : ComponentSnapshot()) component->DestroyNow();
    for (SceneObject* child : Children()) child->DestroyNow();
    visible = false;
    Expire();
    World::Current().deadObjects.push_back(Detach());
}

void SceneObject::KeepAcrossScenes() {
    SetParent(World::Current().lasting, Keep::WorldPlace);
}

void SceneObject::SetActive(bool on) {
    if (active == on) return;
    active = on;
    RefreshVisible();
    TellParent();
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
    SceneObject& holder = newParent ? *newParent : World::Current().ActiveScene();
    if (dying || &holder == parent) return;
    // Starts at the new parent itself, so putting an object into itself fails too.
    for (const SceneObject* above = &holder; above; above = above->parent) {
        if (above == this) Fail("cannot put {} below itself", Path());
    }
    // Checked before Detach: if Adopt failed afterwards, the detached object would have no owner
    // left and be freed.
    if (holder.dying) Fail("cannot put {} below {}, which is gone", name, holder.name);
    const Vec3 position = Position();
    holder.Adopt(Detach());
    // Only the position is put back; nothing here makes up for a different turn or scale of the
    // new parent.
    if (keep == Keep::WorldPlace) SetPosition(position);
}

SceneObject& SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) Fail("{} has no child {}", Path(), index);
    return *children[index];
}

std::vector<SceneObject*> SceneObject::Children() const {
    return Pointers(children);
}

void SceneObject::MoveToFront() {
    if (!parent) return;
    // The last child counts as the front one.
    parent->children.push_back(TakeOut(parent->children, this));
    TellParent();
}

std::string SceneObject::Path() const {
    return Parent() ? parent->Path() + "/" + name : name;
}

// Searches depth first: each child is tried with everything below it before its next sibling. The
// path's first name may match at any depth.
SceneObject* SceneObject::TryFind(std::string_view path) const {
    const auto [first, rest] = FirstName(path);
    for (const auto& child : children) {
        SceneObject* found = child->name == first ? child->FindFurther(rest) : nullptr;
        // The whole path is tried again further down, even below a child whose name matched but
        // which lacked the rest.
        if (!found) found = child->TryFind(path);
        if (found) return found;
    }
    return nullptr;
}

// Direct children come first, then any depth. For "Panel/Icon", an Icon right below Panel wins
// over one in Panel/Row, which is still found if it is the only one.
SceneObject* SceneObject::FindFurther(std::string_view path) const {
    if (path.empty()) return const_cast<SceneObject*>(this);
    const auto [first, rest] = FirstName(path);
    for (const auto& child : children) {
        if (SceneObject* found = child->name == first ? child->FindFurther(rest) : nullptr) return found;
    }
    return TryFind(path);
}

SceneObject& SceneObject::Find(std::string_view path) const {
    SceneObject* found = TryFind(path);
    if (!found) Fail("there is no \"{}\" below {}", path, Path());
    return *found;
}

void SceneObject::ForEach(const std::function<void(SceneObject&)>& visit) {
    visit(*this);
    // The list is taken after the visit, so children that the visit adds are visited as well.
    for (SceneObject* child : Children()) child->ForEach(visit);
}

Component& SceneObject::Attach(Component* owned, Steps steps) {
    // Takes ownership before the check, so that the component is freed if that fails.
    std::unique_ptr<Component> component(owned);
    if (dying) Fail("cannot add a component to {}, which is gone", name);
    component->object = this;
    components.push_back(std::move(component));
    World& world = World::Current();
    world.unstarted.push_back(owned);
    // A component joins only the lists of the steps it asks for; the others never visit it.
    if (steps.frame) world.frameList.push_back(owned);
    if (steps.animate) world.animateList.push_back(owned);
    if (steps.afterFrame) world.afterFrameList.push_back(owned);
    return *owned;
}

void SceneObject::CreateComponents() {
    // Components already created are passed over by Create, and those that a hook adds during the
    // loop are not in this copy.
    for (Component* component : ComponentSnapshot()) component->Create();
}

void SceneObject::Drop(Component& component) {
    World::Current().deadComponents.push_back(TakeOut(components, &component));
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    if (dying) Fail("cannot put {} below {}, which is gone", child->name, name);
    SceneObject& adopted = *children.emplace_back(std::move(child));
    // The parent must be set before the three calls below, which depend on it. The news comes
    // last, so the parent's components find the child with its visibility settled.
    adopted.parent = this;
    adopted.MarkMoved();
    adopted.RefreshVisible();
    adopted.TellParent();
    return adopted;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    std::unique_ptr<SceneObject> self = TakeOut(parent->children, this);
    // The child is already out of the list but still knows its parent, so the hooks see the
    // children without it.
    TellParent();
    parent = nullptr;
    return self;
}

std::vector<Component*> SceneObject::ComponentSnapshot() const {
    return Pointers(components);
}

void SceneObject::RefreshVisible() {
    const bool now = active && !dying && (!parent || parent->visible);
    // Stopping here is enough, as the visibility of everything below depends on this object's own,
    // which has not changed.
    if (now == visible) return;
    visible = now;
    // Reads the flag just set above. Children come before components, so the objects below are up
    // to date when this object's OnShown or OnHidden hooks run.
    for (SceneObject* child : Children()) child->RefreshVisible();
    for (Component* component : ComponentSnapshot()) component->RefreshRunning();
}

void SceneObject::TellParent() const {
    if (!parent) return;
    for (Component* component : parent->ComponentSnapshot()) {
        // Skips components whose OnCreated has not begun, and those on their way out, which are
        // still in the list while OnDestroyed runs.
        if (component->created && !component->dying) Attempt([component] { component->OnChildrenChanged(); });
    }
}

void SceneObject::FailMissing(const std::type_info& type) const {
    Fail("{} has no {}", Path(), TypeName(type));
}
