#pragma once

#include <string>
#include <vector>

#include "framework/ui/UIBase.h"

class Image;
class Rig;
class Text;
struct LevelUpConfigData;
struct Sprite;

/// Announces the museum's next level, with its gifts and what it unlocks. Nothing changes until the player taps it
/// away, so a level-up that is interrupted is simply announced again.
class UI_MuseumUpgrade final : public UIBase {
public:
    static void Describe(Bindings<UI_MuseumUpgrade>& bind);
    void Init() override;
    void Enter() override;

    void Reset();
    /// Applies the level and closes.
    void blackbgOnClick();

    /// The level on show is not applied yet.
    bool IsLevel = false;

private:
    void ShowVisitor();
    void ShowMap();
    /// Makes room for the visitor or the map, or closes the gap when there is neither.
    void ArrangeFor(int unlockType);
    void GrantUnlock() const;

    Ref<Text> LevelText, GoidTest, jewelText, NameText;
    Ref<Rig> visitor;
    Ref<Image> mapImage;
    Ref<SceneObject> bg, panrt, jiesuoGame;
    /// By the `Index` of a visitor kind.
    std::vector<std::string> visitorRigs;
    /// The pictures of the maps.
    std::vector<const Sprite*> sprites;
    const LevelUpConfigData* levelUpDate = nullptr;
    bool IsClick = false;
};
