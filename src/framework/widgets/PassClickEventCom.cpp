/*
 * Logs clicks, and on request delivers an event to the objects under the pointer until a named one
 * has had it.
 */
#include "framework/widgets/PassClickEventCom.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/pointer/HitMap.h"
#include "engine/ui/pointer/PointerRouter.h"

void PassClickEventCom::OnPointerClick(const PointerEvent&) {
    Log::Info("------------------OnPointerClick------------------");
}

void PassClickEventCom::PassEventCLick(const PointerEvent& event, void (PointerHandler::*hook)(const PointerEvent&)) {
    for (SceneObject* hit : HitMap().HitAll(event.point)) {
        // Skipping its own object keeps the event from coming back here.
        if (hit == &Object()) continue;
        PointerRouter::Deliver(*hit, hook, event);
        if (stopEventComName.empty()) {
            Log::Info(hit->name);
        } else if (hit->name == stopEventComName) {
            // The name serves one stop; one that is not met waits for a later pass.
            stopEventComName.clear();
            return;
        }
    }
}
