/*
 * Holds the steps that panels share: opening, stepping back, the UI camera and small scale
 * animations. Whatever concerns layers or registration is handed on to `UIManager`.
 */
#include "framework/ui/UIBase.h"

#include "engine/animation/Tween.h"
#include "engine/render/ViewModifiers.h"
#include "engine/scene/LayoutValue.h"
#include "framework/ui/UIManager.h"

void UIBase::Release() {
    UIManager::Instance().Release(*this);
}

void UIBase::onClickGuide(const std::string& funcName) {
    After(0, [this, funcName] { LayoutValue{funcName, Object()}.Handler()(0); });
}

void UIBase::Open() {
    // The handlers are in place before `Enter`, so an event sent from there already reaches this
    // panel.
    eventDic = CtorEvent();
    Show();
    Enter();
}

void UIBase::BackToUI() {
    UIManager::Instance().BackUI(layer);
}

void UIBase::SetUICamera(bool on) {
    uiCamera = on;
    auto& canvas = Object().Get<Canvas>();
    on ? UIManager::Instance().AddUICamera(canvas) : UIManager::Instance().RemoveUICamera(canvas);
}

void UIBase::PlayPopUpAnimation(SceneObject& inTransform) {
    // Grows from 0.8 to 1.1, then settles at 1 after 0.15 s in all.
    inTransform.SetScale(0.8F);
    Tween::Sequence(inTransform)
        .Append(Tween::Scale(inTransform, 1.1F, 0.1F))
        .Append(Tween::Scale(inTransform, 1.0F, 0.05F));
}

void UIBase::PlayAnimation(SceneObject& obj) {
    Tween::Scale(obj, 1.0F, 0.2F);
}
