#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Singleton.h"
#include "framework/resources/SceneObjectPool.h"

/// Shows short messages that rise and fade.
class TipManager final : public Singleton<TipManager> {
public:
    TipManager();

    /// A tip beyond the fifth on screen is dropped. Every tip has its template's colour, whatever is asked for.
    void ShowMsg(const std::string& msg, std::string_view colorHtml = "#FFFFFF");

    /// Takes a tip back that has faded.
    void Recycle(SceneObject& obj);

private:
    SceneObjectPool m_MsgPool;
    std::vector<Ref<SceneObject>> msgList;
};
