/*
 * Pays out a reward and plays its show as two separate paths. `Drop` notes the reward under a
 * ticket and schedules its credit, then sends icons and a label to the bar if there is one. The
 * timed credit, a pause and a quit all draw on the same `owed` map, and whichever takes an entry
 * out first pays it. The animations do not touch the balance.
 */
#include "framework/ui/FlyingRewards.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "framework/display/Utils.h"
#include "framework/modules/GameModuleManager.h"
#include "framework/resources/AudioManager.h"
#include "framework/resources/ResourceManager.h"
#include "framework/ui/CurrencyBar.h"
#include "framework/ui/UIBase.h"

namespace {

// With the default flight of 1 s the credit comes at 1.5 s. The icon with index 24 lands then too:
// 0.1 + 24/60 + 1.
constexpr float kCreditAfterFlight = 0.5F;
constexpr float kScatterRadius = 2;
constexpr float kScatterSeconds = 0.5F;
constexpr float kFirstIconDelay = 0.1F;
constexpr float kDelayPerIcon = 1.0F / 60;
constexpr float kAmountDelay = 0.2F;
constexpr float kAmountRise = 70;
constexpr float kAmountRiseSeconds = 0.5F;

// What differs between the two currencies. The member pointers let the same flight code ask the
// bar for the right target.
struct Look {
    const char* icon;
    const char* textColor;
    const char* sound;
    Vec3 (CurrencyBar::*iconPosition)() const;
    Vec3 (CurrencyBar::*textPosition)() const;
};

// Whatever is not gold gets the diamond look, so `Drop` has to turn other types away first.
const Look& LookOf(ePlayerItem type) {
    static constexpr Look kGold{"_gold", "#FFF484", "sound_ui_collect_coin", &CurrencyBar::GetGoldIconPosition,
                                &CurrencyBar::GetGoldTextPosition};
    static constexpr Look kDiamond{"_diamond", "#28CFE2", "sound_ui_collect_damon",
                                   &CurrencyBar::GetDiamondIconPosition, &CurrencyBar::GetDiamondTextPosition};
    return type == ePlayerItem::Gold ? kGold : kDiamond;
}

// `source` is a world point. The object becomes a child of the bar and so goes when the bar goes.
SceneObject& CreateAt(const char* templateName, Vec3 source, UIBase& bar) {
    SceneObject& object =
        ResourceManager::Instance().GetResourceInstantiate(templateName, &bar.Object(), ResourceType::TemplateItem);
    Utils::World2ScreenPos(Camera::Main(), source, object);
    return object;
}

}  // namespace

void FlyingRewards::Drop(const Flight& flight, const SceneObject& point, bool isUIPoint, UIBase* bar) {
    if (flight.type != ePlayerItem::Gold && flight.type != ePlayerItem::Diamond) return;
    // The delayed call keeps the ticket, not the entry, because a pause or quit may have paid and
    // removed the entry by then.
    const int ticket = nextTicket++;
    owed[ticket] = flight;
    After(flight.duration + kCreditAfterFlight, [this, ticket] { Credit(ticket); });

    // The credit is already scheduled at this point, so it does not hang on the show. A point on
    // the UI is turned into world space, from which both flights start.
    if (bar) OutOfGold(flight, isUIPoint ? Camera::Main().ScreenToWorld(point.Position()) : point.Position(), *bar);
    PlaySound(LookOf(flight.type).sound);
}

// A paused program may never be resumed.
void FlyingRewards::OnPause(bool paused) {
    if (paused) OnQuit();
}

void FlyingRewards::OnQuit() {
    if (owed.empty()) return;
    while (!owed.empty()) Credit(owed.begin()->first);
    // Saved once, after all credits are in. The delayed calls that are still to come find their
    // tickets gone and add nothing.
    GameModuleManager::Instance().SaveGameData();
}

void FlyingRewards::OutOfGold(const Flight& flight, Vec3 source, UIBase& bar) {
    for (int index = 0; index < flight.icons; ++index) FlyIcon(flight, source, bar, index);
    FlyAmount(flight, source, bar);
}

// The completions may use the bar freely: the icons are its children, and their tweens end with them.
void FlyingRewards::FlyIcon(const Flight& flight, Vec3 source, UIBase& bar, int index) {
    const Look& look = LookOf(flight.type);
    auto& currencyBar = dynamic_cast<CurrencyBar&>(bar);
    SceneObject& icon = CreateAt(look.icon, source, bar);
    // The scatter is added in world units and projected afterwards, so its spread on screen
    // depends on the camera.
    const Vec3 scatter = source + Vec3{World::Current().CosmeticRandom().InUnitDisc() * kScatterRadius, 0};
    Tween::Move(icon, {Camera::Main().WorldToScreen(scatter), 0}, kScatterSeconds).SetEase(Ease::OutSine);
    // The first icons set off before their scatter has ended: index 0 at 0.1 s, while index 24
    // leaves at 0.5 s, just as it ends.
    Tween::Move(icon, (currencyBar.*look.iconPosition)(), flight.duration)
        .SetDelay(static_cast<float>(index) * kDelayPerIcon + kFirstIconDelay)
        .SetEase(Ease::InCubic)
        .OnComplete([&icon, &currencyBar, type = flight.type] {
            currencyBar.ShakeIcon(type);
            icon.Destroy();
        });
}

void FlyingRewards::FlyAmount(const Flight& flight, Vec3 source, UIBase& bar) {
    const Look& look = LookOf(flight.type);
    SceneObject& label = CreateAt("_MoneyText", source, bar);
    auto& text = label.Get<Text>();
    text.SetText(GameModuleManager::CountToKorM(flight.amount));
    text.color = Utils::ParseHtmlColor(look.textColor);
    const Vec3 target = (dynamic_cast<CurrencyBar&>(bar).*look.textPosition)();
    // With the default duration the label reaches the bar after 0.2 + 1 = 1.2 s; the other kind
    // rises 70 at once, within half a second, and stays clear of the bar.
    const Tween move = flight.textComeUp ? Tween::Move(label, target, flight.duration).SetDelay(kAmountDelay)
                                         : Tween::MoveY(label, label.Position().y + kAmountRise, kAmountRiseSeconds);
    move.SetEase(Ease::InCubic).OnComplete([&label] { label.Destroy(); });
}

void FlyingRewards::Credit(int ticket) {
    // Taking the entry out before paying is what makes a second call with the same ticket do
    // nothing.
    const auto entry = owed.extract(ticket);
    if (!entry) return;
    const Flight& flight = entry.mapped();
    PlayerAccount& player = Seam<PlayerAccount>::Get();
    if (flight.type == ePlayerItem::Gold) {
        player.SetGold(player.Gold() + flight.amount);
    } else {
        player.SetDiamond(player.Diamond() + flight.amount);
    }
}
