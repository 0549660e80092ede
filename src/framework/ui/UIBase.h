#pragma once

#include <string>

#include "engine/scene/SceneObject.h"
#include "framework/ui/GameEvent.h"
#include "framework/ui/LayerMenue.h"

/// Base of every screen and pop-up: a component on a copy of the layout that has its class's name. `UIManager` makes,
/// opens and closes them.
class UIBase : public Component {
public:
    /// Once, after the panel is made; it chooses its layer here.
    virtual void Init() {}
    /// At every opening, after the panel is shown. Entering again must not double rows or button actions.
    virtual void Enter() {}
    /// A panel that answers true plays an animation and then calls back; the manager waits for that.
    virtual bool PlayEndAnimation(Callback<> /*callback*/) { return false; }
    virtual bool PlayBeginAnimation(Callback<> /*callback*/) { return false; }
    /// The bus events that it handles.
    virtual EventTable CtorEvent() { return {}; }
    /// Each frame while it is open, hidden or not.
    virtual void MainUpdate() {}
    /// Destroys the panel. Overrides call this too.
    virtual void Release();
    /// Calls the handler of that name in the next frame.
    virtual void onClickGuide(const std::string& funcName);

    void Open();
    void Show() { Object().Show(); }
    void Hide() { Object().Hide(); }
    bool IsShown() const { return Object().IsActive(); }
    /// Steps back on its layer: the usual close button.
    void BackToUI();

    const std::string& Name() const { return Object().name; }
    LayerMenue Layer() const { return layer; }
    void SetLayer(LayerMenue value) { layer = value; }
    bool UICamera() const { return uiCamera; }
    void SetUICamera(bool on);

    /// `obj` itself if it has that name, or else the first object of that name or path below it. A miss is an error.
    static SceneObject& Find(SceneObject& obj, std::string_view name) {
        return obj.name == name ? obj : obj.Find(name);
    }
    SceneObject& Find(std::string_view name) const { return Find(Object(), name); }
    /// That object's `T`, which is added if it has none.
    template <class T>
    static T& Find(SceneObject& obj, std::string_view name) {
        return Find(obj, name).GetOrAdd<T>();
    }
    template <class T>
    T& Find(std::string_view name) const {
        return Find<T>(Object(), name);
    }

    static void PlayPopUpAnimation(SceneObject& inTransform);
    static void PlayAnimation(SceneObject& obj);

    /// The arguments of the latest opening.
    Args param;
    /// The panel that this one covered on its layer when it opened.
    Ref<UIBase> BackUi;

private:
    friend class UIManager;

    LayerMenue layer = LayerMenue::UI;
    EventTable eventDic;
    bool uiCamera = false;
};
