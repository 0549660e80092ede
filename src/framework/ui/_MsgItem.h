#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

class Drawable;
class Text;

/// One floating tip: it appears, rises while it fades, and goes back to the tip manager.
class _MsgItem : public Component {
public:
    void OnCreated() override;

    /// The text keeps its template's colour, whatever is asked for.
    virtual void Show(const std::string& msg, float delayTime, std::string_view colorHtml);
    void MoveUp();
    void Dispose();

protected:
    virtual Text* FindText() const;

    Ref<Text> txtMsg;

private:
    Routine DelayMove(std::string msg, float delayTime);
    void SetAlpha(float alpha);

    Vec3 initPos{0};
    std::vector<Ref<Drawable>> graphics;
};

/// A tip that writes into its first text, whatever that is called, and in the colour that is asked for.
class MsgItem final : public _MsgItem {
public:
    void Show(const std::string& msg, float delayTime, std::string_view colorHtml) override;

private:
    Text* FindText() const override;
};
