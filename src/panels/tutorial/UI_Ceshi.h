#pragma once

#include "framework/ui/UIBase.h"

class TextInput;

/// A developer's panel, opened with the key E. It chooses the tutorial step that the key R shows.
class UI_Ceshi final : public UIBase {
public:
    static void Describe(Bindings<UI_Ceshi>& bind);
    void Init() override;
    void Enter() override;

    /// Takes the number and closes. Anything but a whole number is an error, and the panel stays.
    void Click();

private:
    Ref<TextInput> InputField;
};
