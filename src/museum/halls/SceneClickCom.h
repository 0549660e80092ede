#pragma once

#include "engine/scene/Component.h"

/// The tappable part of a stand. In build mode, a tap on an open stand opens its panel.
class SceneClickCom final : public Component {
public:
    static void Describe(Bindings<SceneClickCom>& bind);

    void OnCreated() override;

private:
    void OnTapped() const;
};
