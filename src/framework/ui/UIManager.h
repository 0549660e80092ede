#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/ComponentSingleton.h"
#include "framework/ui/UIBase.h"

class Camera;
class Canvas;
enum class ePlayerItem;

/// Makes, opens and closes the panels, at most one open on each layer, and carries the event bus to the open ones.
/// Panels are known by their class names, so code can reach one whose header it may not include.
class UIManager final : public ComponentSingleton<UIManager> {
public:
    void Init();

    /// Opens the panel over the one that is open on its layer, making it first if it does not exist.
    UIBase& OpenUI(std::string_view uiName, Args param = {});
    template <class T>
    T& OpenUI(Args param = {}) {
        return dynamic_cast<T&>(OpenUI(TypeName<T>(), std::move(param)));
    }

    /// Releases the layer's open panel. One that it covered stays hidden.
    void CloseUI(LayerMenue layer);
    /// Goes back to the panel that the open one covered, or closes the layer when there is none.
    void BackUI(LayerMenue layer);
    void CloseAllUI();
    /// Spares the standing screens and the tutorial.
    void CloseAllUIInGuide();

    /// Switches an open panel off; it stays open.
    void HideUI(std::string_view uiName);
    template <class T>
    void HideUI() {
        HideUI(TypeName<T>());
    }

    /// The panel if it exists, whether open, hidden or covered; else null.
    UIBase* GetUI(std::string_view uiName) const;
    template <class T>
    T* GetUI(std::string_view uiName = TypeName<T>()) const {
        return dynamic_cast<T*>(GetUI(uiName));
    }

    /// The panel if it is open, hidden or not; else null.
    UIBase* GetResUI(std::string_view uiName) const;
    template <class T>
    T* GetResUI(std::string_view uiName = TypeName<T>()) const {
        return dynamic_cast<T*>(GetResUI(uiName));
    }

    bool IsUIOpen() const { return OpenOn(LayerMenue::UI) != nullptr; }
    /// A blocking panel is open.
    bool IsAllUIOpen() const;
    /// Only the standing screens, tips and the tutorial are open.
    bool canSceneClick() const;

    /// The panel objects that the random events go by, those released in this frame among them. The tip panel and
    /// covered panels that nothing will step back to are left out: they can stay for the rest of the run (the stand
    /// panel does after every placement), and the events would never come again.
    int CountPanelObjects() const;

    /// Runs the handler of each open panel that has one, before it returns.
    void SendUIEvent(GameEvent eventType, const Args& param = {});
    void MainUpdate();

    void ShowMoneyBar();
    void CloseMoneyBar() const;

    /// Flies `number` coins or diamonds from `point` into the currency bar, and credits `moneyNum` when they are there.
    void DropIcon(const SceneObject& point, ePlayerItem type, int number, double moneyNum, bool isUIPoint,
                  bool textComeUp, float duration);
    /// The same as every panel does it: ten icons for a second from a piece of the interface.
    void DropIcon(const SceneObject& point, ePlayerItem type, double moneyNum) {
        DropIcon(point, type, 10, moneyNum, true, true, 1);
    }

    void Release(UIBase& ui);
    void RegisterUI(std::string_view uiName) const;

    Camera* UiCamera() const { return uiCamera.Get(); }
    void AddUICamera(Canvas& canvas) const;
    void RemoveUICamera(Canvas& canvas) const;

    /// Runs at every `CloseUI`, while the closing panel is still open.
    Callback<> beforeClose;

private:
    UIBase& GetUIBase(std::string_view uiName, const Args& param);
    UIBase* OpenOn(LayerMenue layer) const;
    void PutOnLayer(UIBase& ui);
    void Close(UIBase& ui);
    bool IsLeftBehind(const UIBase& ui) const;

    std::map<std::string, Ref<UIBase>, std::less<>> uiDic;
    /// The open panels, in the order in which their layers were taken.
    std::vector<Ref<UIBase>> openUIDic;
    Ref<Camera> uiCamera;
};
