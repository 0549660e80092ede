/*
 * Makes, opens, stacks and closes the panels. `uiDic` finds a panel by name as long as it is
 * registered, while `openUIDic` holds the one panel that has each layer. Opening a panel hides the
 * one on its layer and links it through `BackUi`; stepping back releases the upper panel and opens
 * the linked one again. Panel code may change both collections while it runs, so the loops that
 * call it walk copies.
 */
#include "framework/ui/UIManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/ViewModifiers.h"
#include "engine/scene/Camera.h"
#include "engine/scene/World.h"
#include "engine/scene/layout/Template.h"
#include "framework/resources/ResourceManager.h"
#include "framework/ui/CurrencyBar.h"
#include "framework/ui/FlyingRewards.h"

namespace {

using enum LayerMenue;

constexpr std::string_view kMoneyBar = "MoneyBar";

// An empty reference is on no layer.
bool IsOn(const Ref<UIBase>& ui, std::initializer_list<LayerMenue> layers) {
    return ui && std::ranges::count(layers, ui->Layer()) > 0;
}

UIBase& PanelOf(SceneObject& object) {
    // The component is chosen by the object's name, which must therefore be set before this call.
    if (!object.TryGet<UIBase>()) Template::AddComponent(object, object.name);
    return object.Get<UIBase>();
}

}  // namespace

void UIManager::Init() {
    uiCamera = World::Current().Find("ui_root/UI_Camera").Get<Camera>();
    uiCamera->Object().Hide();
}

UIBase& UIManager::OpenUI(std::string_view uiName, Args param) {
    // A new panel needs the arguments during its `Init`; one that exists already gets them on the
    // next line.
    UIBase& ui = GetUIBase(uiName, param);
    ui.param = std::move(param);
    // Bound to the panel's life, because a begin animation may call back after the panel is gone.
    const Callback<> open = ui.WhileAlive([this, &ui] {
        PutOnLayer(ui);
        ui.Open();
    });
    // The covered panel is only hidden, so that `BackUI` can return to it. Opening the panel that
    // already has the layer leaves its `BackUi` alone and plays no begin animation.
    if (UIBase* covered = OpenOn(ui.Layer()); covered && covered != &ui) {
        ui.BackUi = covered;
        covered->Hide();
        if (ui.PlayBeginAnimation(open)) return ui;
    }
    open();
    return ui;
}

void UIManager::CloseUI(LayerMenue layer) {
    if (beforeClose) Attempt(beforeClose);
    if (UIBase* ui = OpenOn(layer)) Close(*ui);
}

void UIManager::BackUI(LayerMenue layer) {
    UIBase* ui = OpenOn(layer);
    if (!ui) return;
    // The reference alone is not enough: a released panel lasts to the end of the frame, and
    // another may have taken its name. Unless the covered panel is still the registered one, this
    // is a plain close.
    if (!ui->BackUi || GetUI(ui->BackUi->Name()) != ui->BackUi.Get()) return CloseUI(layer);
    const Callback<> stepBack = ui->WhileAlive([this, ui] {
        // Fetched before `Release`, which gives up the panel that holds the link.
        UIBase& back = *std::exchange(ui->BackUi, nullptr);
        ui->Release();
        PutOnLayer(back);
        back.Open();
    });
    if (!ui->PlayEndAnimation(stepBack)) stepBack();
}

void UIManager::CloseAllUI() {
    for (const Ref<UIBase>& ui : std::vector(openUIDic)) {
        if (ui) Close(*ui);
    }
}

void UIManager::CloseAllUIInGuide() {
    for (const Ref<UIBase>& ui : std::vector(openUIDic)) {
        if (ui && !IsOn(ui, {PUBLIC, MONEY_BAR, TOP_UI, GUIDE})) Close(*ui);
    }
}

void UIManager::HideUI(std::string_view uiName) {
    if (UIBase* ui = GetResUI(uiName)) ui->Hide();
}

// Finds a registered panel even if it is covered or hidden; `GetResUI` finds it only while it has
// its layer.
UIBase* UIManager::GetUI(std::string_view uiName) const {
    const auto found = uiDic.find(uiName);
    return found != uiDic.end() ? found->second.Get() : nullptr;
}

UIBase* UIManager::GetResUI(std::string_view uiName) const {
    const auto found =
        std::ranges::find_if(openUIDic, [uiName](const Ref<UIBase>& ui) { return ui && ui->Name() == uiName; });
    return found != openUIDic.end() ? found->Get() : nullptr;
}

// True as soon as one panel has one of these layers. Only the layer counts, so a hidden panel
// counts too.
bool UIManager::IsAllUIOpen() const {
    return std::ranges::any_of(openUIDic, [](const Ref<UIBase>& ui) {
        return IsOn(ui, {UI, EVENT, Knapsack, Treasure, TreasureUpGrade, GUIDE});
    });
}

// True when nothing is open. A guide does not block the scene here, although `IsAllUIOpen` counts
// it.
bool UIManager::canSceneClick() const {
    return std::ranges::all_of(openUIDic, [](const Ref<UIBase>& ui) {
        return !ui || IsOn(ui, {PUBLIC, TIPMSG, SCREEN_BAR, MONEY_BAR, TOP_UI, GUIDE});
    });
}

int UIManager::CountPanelObjects() const {
    const auto uncounted = [this](const auto& entry) {
        return entry.second && (entry.second->Layer() == TIPMSG || IsLeftBehind(*entry.second));
    };
    // With six children, among them the tip host and one panel left behind, the result is 4.
    return Object().ChildCount() - static_cast<int>(std::ranges::count_if(uiDic, uncounted));
}

// Both walk a copy and look again before each call, since a panel may open or close others on the way.
void UIManager::SendUIEvent(GameEvent eventType, const Args& param) {
    for (const Ref<UIBase>& ui : std::vector(openUIDic)) {
        if (!ui || OpenOn(ui->Layer()) != ui.Get()) continue;
        const auto handler = ui->eventDic.find(eventType);
        // The handler is copied, because it may open its own panel again, and `Open` replaces the
        // table it came from.
        if (handler != ui->eventDic.end()) Attempt([&param, handle = handler->second] { handle(param); });
    }
}

void UIManager::MainUpdate() {
    for (const Ref<UIBase>& ui : std::vector(openUIDic)) {
        if (ui && OpenOn(ui->Layer()) == ui.Get()) Attempt([&ui] { ui->MainUpdate(); });
    }
}

void UIManager::ShowMoneyBar() {
    // A bar that was merely hidden still has its layer, so it is shown again without another
    // `Enter`.
    UIBase* bar = GetResUI(kMoneyBar);
    if (!bar) bar = &OpenUI(kMoneyBar);
    bar->Show();
    dynamic_cast<CurrencyBar&>(*bar).OnReset();
    bar->Object().MoveToFront();
}

void UIManager::CloseMoneyBar() const {
    if (UIBase* bar = GetUI(kMoneyBar)) bar->Hide();
}

void UIManager::DropIcon(const SceneObject& point, ePlayerItem type, int number, double moneyNum, bool isUIPoint,
                         bool textComeUp, float duration) {
    const FlyingRewards::Flight flight{type, number, moneyNum, textComeUp, duration};
    // One component on this object keeps all rewards still owed. The bar may be null, which drops
    // the show but not the credit.
    Object().GetOrAdd<FlyingRewards>().Drop(flight, point, isUIPoint, GetUI(kMoneyBar));
}

void UIManager::Release(UIBase& ui) {
    // A newer panel of the same name keeps its entry.
    if (GetUI(ui.Name()) == &ui) uiDic.erase(ui.Name());
    // It lasts to the end of the frame, and a slow frame can bring a second tap on the button that closed it.
    ui.Hide();
    ui.Object().Destroy();
}

void UIManager::RegisterUI(std::string_view uiName) const {
    ResourceManager::Instance().GetResource(uiName, ResourceType::UI);
}

void UIManager::AddUICamera(Canvas& canvas) const {
    // Before `Init` there is no camera, and the canvas stays as it is.
    if (!uiCamera) return;
    canvas.camera = uiCamera;
    uiCamera->Object().Show();
}

void UIManager::RemoveUICamera(Canvas& canvas) const {
    uiCamera->Object().Hide();
    canvas.camera = nullptr;
}

UIBase& UIManager::GetUIBase(std::string_view uiName, const Args& param) {
    if (UIBase* existing = GetUI(uiName)) return *existing;
    SceneObject& object = ResourceManager::Instance().GetResourceInstantiate(uiName, &Object(), ResourceType::UI);
    object.name = uiName;
    try {
        UIBase& ui = PanelOf(object);
        ui.param = param;
        ui.Init();
        // Registered only after `Init` has succeeded, so `GetUI` does not find the panel during
        // its own `Init`.
        uiDic[object.name] = ui;
        return ui;
    } catch (...) {
        // Nothing could close a panel that was never registered.
        object.DestroyNow();
        throw;
    }
}

UIBase* UIManager::OpenOn(LayerMenue layer) const {
    const auto found = std::ranges::find_if(openUIDic, [layer](const Ref<UIBase>& ui) { return IsOn(ui, {layer}); });
    return found != openUIDic.end() ? found->Get() : nullptr;
}

void UIManager::PutOnLayer(UIBase& ui) {
    // Replacing the entry in place keeps one panel to a layer. The one replaced stays in `uiDic`.
    const auto place =
        std::ranges::find_if(openUIDic, [&ui](const Ref<UIBase>& open) { return IsOn(open, {ui.Layer()}); });
    if (place != openUIDic.end()) {
        *place = ui;
    } else {
        openUIDic.emplace_back(ui);
    }
}

void UIManager::Close(UIBase& ui) {
    // If the panel's own `Release` fails, the manager's still removes it. An override that does
    // nothing, as in `UI_TipMsg`, gives up the layer but keeps the panel registered for the next
    // opening.
    if (!Attempt([&ui] { ui.Release(); })) Release(ui);
    std::erase_if(openUIDic, [&ui](const Ref<UIBase>& open) { return !open || open == &ui; });
}

// Nothing ever steps back on the layer of the standing screens.
bool UIManager::IsLeftBehind(const UIBase& ui) const {
    // Follows the `BackUi` links down from the panel that has the layer. If C covers B and B
    // covers A, then A is reached in two steps and is not left behind; a panel that the chain
    // misses is.
    const UIBase* above = OpenOn(ui.Layer());
    if (ui.Layer() == PUBLIC) return above != &ui;
    // Counted, because two panels can each have covered the other.
    for (std::size_t steps = 0; above && above != &ui && steps < uiDic.size(); ++steps) above = above->BackUi.Get();
    return above != &ui;
}
