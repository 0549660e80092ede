#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Singleton.h"

class SceneObject;
struct CharacterConfigData;

/// What the museum, the board and the other panels may ask of the tutorial overlay, `UI_Guide`.
class Tutorial {
public:
    /// The overlay while it is among the open panels, else null.
    static Tutorial* Open();

    /// Finishes the current step and shows the next.
    virtual void OnClickBtnClickGuide() = 0;
    /// The proxy of that name, or null. A proxy is the overlay's own copy of a button or card that a step points at.
    virtual SceneObject* GetObj(std::string_view name) const = 0;
    virtual int GetmGuideId() const = 0;
    /// Whether the proxy "exhibit" is visible.
    virtual bool IsShow() const = 0;
    /// Shows a character on the proxy "FigureSlot".
    virtual void figureSetmessage(const CharacterConfigData& data) = 0;

    /// A text that another panel hands in for a coming step to show.
    std::string tipString;

    /// Set by the first step that is shown, for the rest of the run.
    inline static PerWorld<bool> mIsInGuide{false};

protected:
    ~Tutorial() = default;
};
