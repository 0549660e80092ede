/*
 * Shows short tips on pooled objects below the `UI_TipMsg` panel, which is opened when the manager
 * is made. A tip counts towards the limit from `ShowMsg` until `Recycle` returns it.
 */
#include "framework/ui/TipManager.h"

#include "framework/ui/HostPanels.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_MsgItem.h"

namespace {
constexpr std::size_t maxShowNum = 5;
/// Seconds that a tip waits for each one already on screen.
constexpr float intervalTime = 0;
}  // namespace

TipManager::TipManager() : m_MsgPool(UIManager::Instance().OpenUI<UI_TipMsg>().Object(), "_MsgItem") {}

void TipManager::ShowMsg(const std::string& msg, std::string_view colorHtml) {
    if (msgList.size() >= maxShowNum) return;
    SceneObject& tip = m_MsgPool.GetPool();
    // While `intervalTime` is 0, this delay is 0 for each tip.
    tip.GetOrAdd<_MsgItem>().Show(msg, static_cast<float>(msgList.size()) * intervalTime, colorHtml);
    msgList.emplace_back(tip);
}

void TipManager::Recycle(SceneObject& obj) {
    m_MsgPool.Recycle(obj);
    std::erase(msgList, &obj);
}
