#pragma once

#include <vector>

#include "engine/ui/controls/Button.h"

/// A button whose contents shrink while it is pressed, if its transition is a sprite swap.
class MyButton final : public Button {
public:
    static void Describe(Bindings<MyButton>& bind);

    void OnStart() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    void SetShrunk(bool on);

    std::vector<Ref<SceneObject>> childTrans;
    bool shrunk = false;
};
