/*
 * Shows a face on a bubble and turns a press on it into one callback, after which the object is
 * destroyed. Presses that land on the interface in front are ignored.
 */
#include "framework/display/PopUpCom.h"

#include <fmt/core.h>

#include "engine/render/Picture.h"
#include "engine/scene/Collider.h"
#include "framework/display/Utils.h"
#include "framework/resources/ResourceManager.h"

void PopUpCom::OnCreated() {
    Object().GetOrAdd<Collider>().onPress.Add(WhileAlive([this] {
        if (!Utils::CheckIsClickOnUI()) ClickHander();
    }));
}

void PopUpCom::ShowSantaClausPop(int faceType, Callback<> callback) {
    clickCallback = std::move(callback);
    Object().Get<Picture>().sprite = GetFaceSprite(faceType);
}

const Sprite* PopUpCom::GetFaceSprite(int type) {
    // The type follows a fixed 0: type 3 asks for "role_special_qipaokuang03".
    return ResourceManager::Instance().GetSpriteResource(fmt::format("role_special_qipaokuang0{}", type),
                                                         ResourceType::Face);
}

void PopUpCom::ClickHander() {
    // Calling through a copy keeps the function alive while it runs, even if it replaces
    // `clickCallback`.
    if (const Callback<> callback = clickCallback) callback();
    Release();
}

void PopUpCom::Release() {
    clickCallback = nullptr;
    Object().DestroyNow();
}
