#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

/// Places the museum's camera, and keeps its view equally wide on a screen of any shape.
class CameraMove final : public Component {
public:
    void OnStart() override;
    void OnFrame() override;

    static void AdapterView();

    /// Whether the camera shows the museum from afar, which hides the labels that follow people.
    inline static PerWorld<bool> isProspect{false};

private:
    float fittedHeight = 0;
};
