/*
 * Floats one tip through its life: a routine waits out the delay and sets the text, then a rise
 * and a fade run side by side for the same time. When the rise ends, the tip resets itself and
 * returns to the tip manager. The derived tip changes only which text is written and its colour.
 */
#include "framework/ui/_MsgItem.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Text.h"
#include "framework/display/Utils.h"
#include "framework/ui/TipManager.h"

namespace {
constexpr float moveDis = 150;
constexpr float showTime = 1.5F;
}  // namespace

void _MsgItem::OnCreated() {
    initPos = Object().LocalPosition();
    for (Drawable* graphic : Object().AllBelow<Drawable>()) graphics.emplace_back(graphic);
    txtMsg = FindText();
    SetAlpha(0);
}

void _MsgItem::Show(const std::string& msg, float delayTime, std::string_view /*colorHtml*/) {
    StartRoutine(DelayMove(msg, delayTime));
}

void _MsgItem::MoveUp() {
    SetAlpha(1);
    Object().MoveToFront();
    // The height is counted from the stored start, so repeated use does not add up.
    Tween::MoveLocalY(Object(), initPos.y + moveDis, showTime).OnComplete(WhileAlive([this] {
        Dispose();
        TipManager::Instance().Recycle(Object());
    }));
    for (const Ref<Drawable>& graphic : graphics) Tween::Fade(*graphic, 0, showTime).SetEase(Ease::InCubic);
}

void _MsgItem::Dispose() {
    txtMsg->SetText("");
    Object().SetLocalPosition(initPos);
    Tween::KillAll(Object());
}

Text* _MsgItem::FindText() const {
    return &Object().Find<Text>("TitleTxt");
}

// The message is taken by value because the routine outlives the caller's string.
Routine _MsgItem::DelayMove(std::string msg, float delayTime) {
    co_await Seconds{delayTime};
    txtMsg->SetText(msg);
    MoveUp();
}

void _MsgItem::SetAlpha(float alpha) {
    for (const Ref<Drawable>& graphic : graphics) graphic->color.a = alpha;
}

void MsgItem::Show(const std::string& msg, float delayTime, std::string_view colorHtml) {
    // Zero alpha keeps the tinted text unseen until the delay is over.
    txtMsg->color = Utils::ParseHtmlColor(colorHtml).WithAlpha(0);
    _MsgItem::Show(msg, delayTime, colorHtml);
}

Text* MsgItem::FindText() const {
    return Object().FirstBelow<Text>();
}
