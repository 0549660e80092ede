/*
 * Walks the player through a chain of table rows, one step at a time. Enter looks up the first row
 * by id and Type turns it into what is visible. A tap on the blocker or on a proxy ends in
 * OnClickBtnClickGuide, which saves the step if the row asks for it, follows nextGuideID and calls
 * Type again, or closes the overlay when there is no next row. mGuideConfig is the step that all
 * of this reads, and GameList holds the proxies found by name.
 */
#include "panels/tutorial/UI_Guide.h"

#include <algorithm>
#include <utility>

#include "config/SettingTables.h"
#include "engine/animation/Rig.h"
#include "engine/core/Error.h"
#include "engine/scene/Bindings.h"
#include "engine/ui/Text.h"
#include "framework/modules/GameModuleManager.h"
#include "framework/resources/AudioManager.h"
#include "framework/ui/UIManager.h"
#include "museum/Lesson.h"
#include "museum/player/PlayerModule.h"
#include "panels/figures/FigureSlot.h"
#include "panels/figures/UI_Figure.h"

namespace {

/// What a step shows.
struct StepLook {
    bool blocker = false;
    bool tip = false;
    bool hand = false;
    bool proxy = false;
    bool runsAction = false;
};

// The row's type number picks the parts. Type 5, for example, gives a tip and a hand but no
// blocker, so tipTextGame stays hidden as well. A number without a case, such as 6, shows none of
// the parts.
StepLook LookOf(int type) {
    switch (type) {
        case 1: return {.blocker = true, .tip = true, .hand = true, .proxy = true};
        case 2: return {.blocker = true, .tip = true, .proxy = true, .runsAction = true};
        case 3: return {.tip = true};
        case 4: return {.blocker = true, .hand = true, .proxy = true};
        case 5: return {.tip = true, .hand = true};
        case 7: return {.blocker = true, .tip = true};
        default: return {};
    }
}

}  // namespace

void UI_Guide::Describe(Bindings<UI_Guide>& bind) {
    bind.Field("mObjBg", &UI_Guide::mObjBg);
    bind.Field("mTranTipsPanel", &UI_Guide::mTranTipsPanel);
    bind.Field("mTxtContent", &UI_Guide::mTxtContent);
    bind.Field("mSkeletonClick", &UI_Guide::mSkeletonClick);
    bind.Field("tipTextGame", &UI_Guide::tipTextGame);
    bind.Field("Panrt", &UI_Guide::Panrt);
    bind.Handler("OnClickBtnClose", &UI_Guide::OnClickBtnClose);
    DescribeProxies(bind);
}

void UI_Guide::Init() {
    SetLayer(LayerMenue::GUIDE);
}

void UI_Guide::Enter() {
    // The list of proxies must be filled before Type runs, since Type hides them and looks one up
    // in it.
    GuideEnter();
    const int id = param.At<int>(0);
    const GuideConfigData* step = Module<PlayerModule>().getGuideConfigByID(id);
    if (!step) {
        // With no step to finish, nothing would ever close the overlay.
        if (!mGuideConfig) UIManager::Instance().CloseUI(Layer());
        Fail("the tutorial has no step {}", id);
    }
    // The step is replaced only after the check above, so an unknown id leaves a tutorial that is
    // already running at its present step.
    mGuideConfig = step;
    Type(step->NewType);
    *mIsInGuide = true;
    if (id == Lesson::kNewMap) {
        UIManager::Instance().CloseUI(LayerMenue::TreasureUpGrade);
        UIManager::Instance().CloseUI(LayerMenue::Treasure);
    }
}

void UI_Guide::GuideEnter() {
    GameList.clear();
    for (SceneObject* proxy : Panrt->Children()) GameList.emplace_back(*proxy);
}

void UI_Guide::Type(int type) {
    // Everything is hidden first, because the code below mostly just shows things and would leave
    // parts of the previous step standing.
    PanrtSetFalse();
    const StepLook look = LookOf(type);
    mObjBg->SetActive(look.blocker);
    if (look.tip) {
        mTxtContent->SetKey(mGuideConfig->strIndex);
        mTranTipsPanel->SetOffset({0, mGuideConfig->TxtPosY, 0});
        mTranTipsPanel->Show();
    }
    if (look.hand) PointHand();
    // A name without a proxy is passed over here, whereas Proxy() would fail.
    if (SceneObject* proxy = look.proxy ? GetObj(mGuideConfig->GameName) : nullptr) proxy->Show();
    // The exchange empties newAction before calling it, so it runs once. Of the types in LookOf
    // only 2 gets here with an action, so one that was stored earlier waits through steps of other
    // types.
    if (look.runsAction && newAction) std::exchange(newAction, nullptr)();
    tipTextGame->SetActive(look.blocker && mGuideConfig->anyClick2Close == 1);
}

void UI_Guide::PanrtSetFalse() {
    mObjBg->Hide();
    mTranTipsPanel->Hide();
    mSkeletonClick->Object().Hide();
    tipTextGame->Hide();
    for (const Ref<SceneObject>& proxy : GameList) proxy->Hide();
}

void UI_Guide::PointHand() const {
    SceneObject& hand = mSkeletonClick->Object();
    // The anchor decides where the row's offset counts from: (0.5, 0) when IsDown is 1, otherwise
    // the centre. The row must supply at least two numbers in guideObjPos.
    hand.SetAnchor({0.5F, mGuideConfig->IsDown == 1 ? 0 : 0.5F});
    hand.SetOffset({mGuideConfig->guideObjPos.at(0), mGuideConfig->guideObjPos.at(1), 0});
    hand.Show();
}

void UI_Guide::OnClickBtnClickGuide() {
    auto& player = Module<PlayerModule>();
    // Saving uses the step being left, so it has to come before mGuideConfig moves on.
    if (mGuideConfig->needSaveData == 1) player.SaveGuideData(mGuideConfig->ID);
    const GuideConfigData* next = player.getGuideConfigByID(mGuideConfig->nextGuideID);
    if (!next) return UIManager::Instance().CloseUI(Layer());
    mGuideConfig = next;
    Type(next->NewType);
}

void UI_Guide::OnClickBtnClose() {
    PlaySound(Click::kClose);
    if (mGuideConfig->anyClick2Close != 1) return;
    if (auto* list = UIManager::Instance().GetResUI<UI_Figure>(); list && GetObj("SkillTip")) list->NewGameStart();
    OnClickBtnClickGuide();
}

SceneObject* UI_Guide::GetObj(std::string_view name) const {
    const auto found =
        std::ranges::find(GameList, name, [](const auto& proxy) -> std::string_view { return proxy->name; });
    return found != GameList.end() ? found->Get() : nullptr;
}

SceneObject& UI_Guide::Proxy(std::string_view name) const {
    SceneObject* proxy = GetObj(name);
    if (!proxy) Fail("the tutorial has no proxy {}", name);
    return *proxy;
}

// Gives 0 until a first step has been accepted.
int UI_Guide::GetmGuideId() const {
    return mGuideConfig ? mGuideConfig->ID : 0;
}

// This asks about the "exhibit" proxy and not about the overlay as a whole. It fails if GameList
// holds no such proxy, as before the first Enter.
bool UI_Guide::IsShow() const {
    return Proxy("exhibit").IsVisible();
}

void UI_Guide::figureSetmessage(const CharacterConfigData& data) {
    auto& card = Proxy("FigureSlot").Get<FigureSlot>();
    card.SetMessage(data);
    card.newAction = WhileAlive([this] { OnClickBtnClickGuide(); });
}
