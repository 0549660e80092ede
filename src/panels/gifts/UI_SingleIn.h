#pragma once

#include <vector>

#include "framework/ui/UIBase.h"

class Button;
class Image;
class PlayerModule;
class Text;
struct SingleInConfigData;

/// The daily sign-in: a cycle of gifts that moves on by one on each calendar day on which the player claims.
class UI_SingleIn final : public UIBase {
public:
    static void Describe(Bindings<UI_SingleIn>& bind);

    void Init() override;
    void Enter() override;

    /// Also begins a new cycle on the day after the last gift.
    void OnReset();
    void OnClickBtnClose();
    void OnClickBtnGet();
    void OnClickBtnGetDouble();
    void doGetSingleInReward(bool isDouble);

private:
    void ShowDay(std::size_t index, const SingleInConfigData& day);
    void Claim(bool isDouble);
    double AmountOf(const SingleInConfigData& day) const;

    std::vector<Ref<Text>> mListTxtDay;
    std::vector<Ref<SceneObject>> mListObjSingled;
    std::vector<Ref<Image>> mListImgReward;
    std::vector<Ref<Text>> mListTxtRewardValue;
    std::vector<Ref<SceneObject>> mListBgToday;
    std::vector<Ref<SceneObject>> bgImageList;
    Ref<Button> mBtnGetAds;
    Ref<Text> mBtnTxtGetAds;
    Ref<SceneObject> mBtnGet;
    Ref<SceneObject> mBtHavenGet;
    Ref<SceneObject> confetti;

    /// The next day to claim; null once the cycle is full.
    const SingleInConfigData* mConfig = nullptr;
    PlayerModule* mPlayerModule = nullptr;
};
