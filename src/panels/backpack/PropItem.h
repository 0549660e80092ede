#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;
struct PropData;
struct TreasureData;
struct TreasureUpGradeConfigData;

/// One cell of the backpack: an item in its frame, with its name and count.
class PropItem final : public Component {
public:
    static void Describe(Bindings<PropItem>& bind);

    /// Null leaves the cell empty.
    void InitConfigData(const PropData* data);
    void SetSelected(bool selected);

    /// Opens an exhibit's level-up panel.
    static void JumpToLevelPrpup(TreasureData* data, const TreasureUpGradeConfigData* row);
    static void JumpToLevel();

private:
    Ref<Image> frame;
    Ref<Image> PropIcon;
    Ref<Text> PropName;
    Ref<Text> PropNumber;
    Ref<SceneObject> mark;
};
