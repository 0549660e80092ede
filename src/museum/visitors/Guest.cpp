/*
 * Sets a visitor's offset and attaches its AI controller, reusing one that the object already has.
 */
#include "museum/visitors/Guest.h"

#include "engine/scene/SceneObject.h"
#include "museum/visitors/GuestAIController.h"

void Guest::Init() {
    BaseActor::Init();
    offPos = {-0.4F, 0.7F, 0};
}

void Guest::InitAIController() {
    AiController = Object().GetOrAdd<GuestAIController>();
    AiController->Initialize(*this);
}
