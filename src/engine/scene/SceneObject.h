#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

struct LayoutNode;

/// A named node of the scene tree. It has a place, a rectangle anchored in its parent's rectangle, children and
/// components, and owns the last two. Under a canvas its units are screen units and its position is a screen point
/// (from the bottom left); elsewhere they are world units.
class SceneObject final : public Referable {
public:
    /// A new, empty object; without a parent it is a root of the active scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    ~SceneObject();

    /// Builds this object's piece of layout afresh under `parent`, with this object's name, place, size and switch.
    /// Other changes made while the game ran are not copied.
    SceneObject& Copy(SceneObject* parent) const;

    /// Destroys it with all below it, at the end of the frame or at once.
    void Destroy();
    void DestroyNow();

    /// Makes it a root that scene changes leave alone.
    void KeepAcrossScenes();

    std::string name;
    std::string tag;
    int layer = 0;

    /// Its own switch.
    bool IsActive() const { return active; }
    void SetActive(bool on);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    /// It and all above it are switched on.
    bool IsVisible() const { return visible; }

    // The tree.

    /// Null for a root of a scene.
    SceneObject* Parent() const { return parent && !parent->isScene ? parent : nullptr; }
    enum class Keep { LocalPlace, WorldPlace };
    void SetParent(SceneObject* newParent, Keep keep = Keep::LocalPlace);
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const;
    /// A snapshot, so the children may change while it is walked.
    std::vector<SceneObject*> Children() const;
    /// Makes it its parent's last child, which draws on top.
    void MoveToFront();
    /// The names from its root down to it, joined by "/".
    std::string Path() const;

    /// The first object of that name below this one, depth first, hidden or not. In a path such as "Viewport/Content"
    /// each further name is looked for below the one before, among the direct children first.
    SceneObject* TryFind(std::string_view path) const;
    /// The same, but a miss is an error.
    SceneObject& Find(std::string_view path) const;
    template <class T>
    T& Find(std::string_view path) const {
        return Find(path).Get<T>();
    }

    /// Calls `visit` for this object and all below it, depth first.
    void ForEach(const std::function<void(SceneObject&)>& visit);

    // Components.

    template <class T>
    T& Add() {
        T& component = AddUncreated<T>();
        component.Component::Create();
        return component;
    }

    template <class T>
    T* TryGet() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    T& Get() const {
        T* component = TryGet<T>();
        if (!component) FailMissing(typeid(T));
        return *component;
    }

    template <class T>
    T& GetOrAdd() {
        T* component = TryGet<T>();
        return component ? *component : Add<T>();
    }

    /// Every `T` on this object and below it, depth first, hidden or not.
    template <class T>
    std::vector<T*> AllBelow() {
        std::vector<T*> found;
        ForEach([&found](SceneObject& object) {
            for (const auto& component : object.components) {
                if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
            }
        });
        return found;
    }

    /// The first `T` on this object or below it, or null.
    template <class T>
    T* FirstBelow() const {
        T* found = TryGet<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child)
            found = (*child)->FirstBelow<T>();
        return found;
    }

    /// The nearest `T` on this object or above it, or null.
    template <class T>
    T* FirstAbove() const {
        T* found = TryGet<T>();
        return found || !parent ? found : parent->FirstAbove<T>();
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Place.

    /// Where its pivot lies, from its parent's pivot.
    Vec3 LocalPosition() const { return offset + Vec3{AnchorPoint(), 0}; }
    void SetLocalPosition(Vec3 position) { SetOffset(position - Vec3{AnchorPoint(), 0}); }
    Vec3 Position() const { return ToWorld().origin; }
    void SetPosition(Vec3 position);
    /// Where its pivot lies, from its anchor: the layout's x, y and z.
    Vec3 Offset() const { return offset; }
    void SetOffset(Vec3 value);
    Vec3 Scale() const { return scale; }
    void SetScale(Vec3 value);
    void SetScale(float value) { SetScale(Vec3{value}); }
    /// Its own turn about each axis, in degrees; about z, positive is anticlockwise.
    Vec3 Angles() const { return angles; }
    void SetAngles(Vec3 value);
    const Affine& ToWorld() const;

    // Rectangle.

    /// The part of the parent's rectangle that it is tied to, in shares from the bottom left: a point, or a span that
    /// it stretches with.
    Rect Anchors() const { return anchors; }
    void SetAnchors(Rect value);
    void SetAnchor(Vec2 point) { SetAnchors({point, point}); }
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);
    Vec2 Size() const;
    void SetSize(Vec2 value) { SetExtraSize(value - AnchorSpan()); }
    /// How much larger it is than the span of its anchors: the layout's w and h.
    Vec2 ExtraSize() const { return extraSize; }
    void SetExtraSize(Vec2 value);
    /// Its rectangle around its own pivot.
    Rect LocalRect() const { return {-pivot * Size(), (1.0F - pivot) * Size()}; }
    /// The upright bounds of its rectangle in the world's x-y plane, which under a canvas is the screen.
    Rect WorldRect() const;
    /// Ties it to the screen, whatever its parent and position.
    void FillScreen();

private:
    friend class Component;
    friend class Template;
    friend class World;
    template <class>
    friend class Bindings;

    struct Steps {
        bool frame;
        bool animate;
        bool afterFrame;
    };

    explicit SceneObject(std::string name);

    template <class T>
    T& AddUncreated() {
        using Unused = void (Component::*)();
        const Steps steps{!std::is_same_v<decltype(&T::OnFrame), Unused>,
                          !std::is_same_v<decltype(&T::OnAnimate), Unused>,
                          !std::is_same_v<decltype(&T::OnAfterFrame), Unused>};
        return static_cast<T&>(Attach(new T(), steps));
    }

    Component& Attach(Component* owned, Steps steps);
    void CreateComponents();
    void Drop(Component& component);
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    std::vector<Component*> ComponentSnapshot() const;
    void RefreshVisible();
    void TellParent() const;
    SceneObject* FindFurther(std::string_view path) const;
    [[noreturn]] void FailMissing(const std::type_info& type) const;

    Vec2 AnchorPoint() const;
    Vec2 AnchorSpan() const;
    void MarkMoved();
    void Settle() const;

    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    const LayoutNode* source = nullptr;

    Vec3 offset{0};
    Vec3 angles{0};
    Vec3 scale{1};
    Rect anchors{Vec2{0.5F}, Vec2{0.5F}};
    Vec2 pivot{0.5F};
    Vec2 extraSize{0};
    mutable Vec2 size{0};
    mutable Affine toWorld;
    mutable bool moved = true;
    bool isScene = false;
    bool fillsScreen = false;
    bool active = true;
    bool visible = true;
    bool dying = false;
};
