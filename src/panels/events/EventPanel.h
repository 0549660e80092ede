#pragma once

#include "framework/ui/UIBase.h"

class EventPicture;

/// What the question, outcome and box panels share: a title, a picture, a few lines of text and groups of buttons.
/// They have no close button, so one that cannot be drawn closes itself rather than trap the player.
class EventPanel : public UIBase {
public:
    void Init() override;
    void Enter() final;

protected:
    /// Reads the parameters and fills the panel.
    virtual void Draw() = 0;

    void ShowTexts(const std::string& title, const std::string& content) const;
    /// Shows the group of one button or that of two, and returns it.
    SceneObject& ShowButtons(bool two) const;
    static void SetCaption(const SceneObject& buttons, int index, const std::string& caption);
    EventPicture& Illustration() const;

    void Close() const;
};
