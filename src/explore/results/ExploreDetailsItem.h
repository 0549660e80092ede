#pragma once

#include "engine/scene/Component.h"

class Rig;
class Text;
struct CharacterConfigData;

/// One member of the team in the expedition's details.
class ExploreDetailsItem final : public Component {
public:
    static void Describe(Bindings<ExploreDetailsItem>& bind);

    void Init(const CharacterConfigData& data);

private:
    Ref<Text> nameTxt;
    Ref<Text> skillTxt;
    Ref<Rig> skeletonAni;
};
