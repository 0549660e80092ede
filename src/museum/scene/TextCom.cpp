/*
 * Moves a label to the screen position of a point above an actor. Visibility is settled in the
 * same call, so a changed view shows at the next one.
 */
#include "museum/scene/TextCom.h"

#include "engine/scene/Camera.h"
#include "framework/display/Utils.h"
#include "museum/scene/CameraMove.h"

namespace {

constexpr Vec3 kAboveHead{0.09F, 1.8F, 0};

}  // namespace

void TextCom::OnCreated() {
    text = Object().FirstBelow<Text>();
}

void TextCom::FollowActor(Vec3 followPos) {
    Utils::World2ScreenPos(Camera::Main(), followPos + kAboveHead, Object());
    Object().SetActive(!*CameraMove::isProspect);
}

void TextCom::Release() {
    text = nullptr;
    Object().Destroy();
}
