/*
 * Decides how the museum's gold and diamonds are spent and which exhibits are on show, then
 * carries it out through taps. The helpers above the class only read the game's state, and the
 * errands ask them again after purchases, since each purchase changes prices and funds. Panel rows
 * are found by position, so the lists built here must keep the same order as those on the screen.
 * The two map lists tell the bot where a trip would help the collection.
 */
#include "scenarios/bot/Curator.h"

#include <algorithm>
#include <optional>

#include "config/ConfigDataManager.h"
#include "config/ItemTables.h"
#include "config/MuseumTables.h"
#include "config/TreasureTables.h"
#include "engine/scene/SceneObject.h"
#include "framework/modules/GameModuleManager.h"
#include "museum/halls/BuildingItem.h"
#include "museum/halls/BuildingManager.h"
#include "museum/player/PlayerModule.h"
#include "museum/treasure/TreasureManager.h"
#include "panels/exhibits/LevelUpCost.h"
#include "scenarios/bot/Hands.h"

namespace {

/// A level is worth buying while it gives at least this share of what the best one on offer gives for its price.
constexpr double kGoodEnough = 0.6;
/// How much more an exhibit must earn before it is worth changing a stand for it.
constexpr double kWorthChanging = 1.1;

TreasureManager& Store() {
    return TreasureManager::Instance();
}

// Each exhibit must have a row here, as the pointer is followed unchecked. RaiseExhibits also
// relies on this being the very object in the store's list, for it searches by address.
const TreasureUpGradeConfigData& RowOf(const TreasureData& exhibit) {
    return *Store().GetUpGradeTreasureData(exhibit.ID);
}

// Null earns 0, which lets an empty stand compare as the poorest.
int Income(const TreasureData* exhibit) {
    return exhibit ? Store().GetCurrentCoinByLevel(*exhibit, RowOf(*exhibit)) : 0;
}

bool IsInStore(const TreasureData& exhibit) {
    return exhibit.IsHave == 1 && exhibit.TreasureState == 0;
}

bool CanGrow(const TreasureData& exhibit) {
    return exhibit.IsHave == 1 && exhibit.LevelNow < RowOf(exhibit).Max;
}

/// An exhibit's next level, for which nothing but gold is needed.
struct Offer {
    // Points into the store's own list, so an offer is only good while that list stays in place.
    const TreasureData* exhibit;
    int price;
    /// Influence for one gold; double for an exhibit on show, whose income grows too.
    double worth;
};

/// The best first.
std::vector<Offer> Offers() {
    std::vector<Offer> offers;
    for (const TreasureData& exhibit : Store().GetTreasureDataList()) {
        if (!CanGrow(exhibit)) continue;
        const LevelUpCost cost = LevelUpCost::Of(exhibit, RowOf(exhibit));
        if (cost.FirstMissing()) continue;
        const double influence = Store().GetCurrentInfluenceByLevel(exhibit, RowOf(exhibit));
        // With an influence of 30 and a price of 100, a stored exhibit (state 0) is worth 0.3 and
        // one on show (state 1) 0.6.
        offers.push_back({&exhibit, cost.gold, influence * (1 + exhibit.TreasureState) / cost.gold});
    }
    // Equal offers keep the store's order, so asking again in the same state gives the same
    // choice.
    std::ranges::stable_sort(offers, std::greater{}, &Offer::worth);
    return offers;
}

/// The best exhibit to raise now, or null. With `only`, that one if it is still worth raising.
const TreasureData* ExhibitToRaise(const TreasureData* only = nullptr) {
    const std::vector<Offer> offers = Offers();
    for (const Offer& offer : offers) {
        // The offers are sorted, so the first one below the share ends the search. If the best is
        // worth 0.5, the bot may settle for an affordable one at 0.4 but saves its gold rather
        // than take one at 0.29.
        if (offer.worth < offers.front().worth * kGoodEnough) break;
        if ((!only || offer.exhibit == only) && offer.price <= Module<PlayerModule>().Gold()) return offer.exhibit;
    }
    return nullptr;
}

/// A list's first child is the hidden pattern of its rows.
SceneObject& RowAt(std::string_view list, std::ptrdiff_t position) {
    return Hands::Find(list).Child(static_cast<int>(position) + 1);
}

std::optional<std::string_view> BarToBuy() {
    const auto& player = Module<PlayerModule>();
    const std::vector<Offer> offers = Offers();
    // A bar may cost no more than the best exhibit offer, even when there is more gold. With 500
    // gold and a best offer of 300, a bar at 280 is bought and one at 320 is not. With no offers,
    // the gold alone is the limit.
    const double limit = offers.empty() ? player.Gold() : std::min<double>(player.Gold(), offers.front().price);
    const auto isCheap = [limit](double price) { return price >= 0 && price <= limit; };
    const auto& levels = Table<ExhibitConfigDatabase>();
    if (isCheap(levels.Require(player.GetPriceLevel()).costMoney)) return "UI_Main/PriceBar";
    if (isCheap(levels.Require(player.GetEquipmentLevel()).roomMoney)) return "UI_Main/EquipBar";
    return std::nullopt;
}

/// The cheapest line that is not at its top, if the diamonds are there.
std::optional<std::ptrdiff_t> LineToBuy() {
    const auto& player = Module<PlayerModule>();
    std::optional<std::ptrdiff_t> cheapest;
    double limit = player.Diamond();
    for (std::size_t line = 0; line < PlayerModule::kCultivateLines; ++line) {
        const DecoConfigData* row = player.CurrentCultivateRow(line);
        // The limit falls to each price accepted. With 50 diamonds and prices of 40, 60 and 30, it
        // goes to 40, passes over 60 and ends on the line at 30. A line is at its top when its
        // current row is the last in its list.
        if (row == player.GetCultivateConfigDataList()[line].back() || row->UpCostCount > limit) continue;
        cheapest = line;
        limit = row->UpCostCount;
    }
    return cheapest;
}

// The next level is the row with the following ID, so a kind without one is at its top. The loop
// in RaiseVisitors ends only because raising changes kind.ID.
bool CanBeRaised(const CustomerData& kind) {
    return Module<PlayerModule>().GetCustomerConfigDate(kind.ID + 1) != nullptr;
}

}  // namespace

bool Curator::PlaceExhibit() {
    const ShowTableData* poorest = nullptr;
    const auto earns = [](const ShowTableData* stand) {
        return Income(Store().GetTreasureDataByID(stand->TreasureID));
    };
    for (const ShowTableData& stand : Store().GetShowTableDataList()) {
        // The strict comparison keeps the first of several equally poor stands.
        if (stand.Unlock == 1 && (!poorest || earns(&stand) < earns(poorest))) poorest = &stand;
    }
    // Keeps the store's order, because the position in this list picks the row to tap below.
    std::vector<const TreasureData*> stored;
    for (const TreasureData& exhibit : Store().GetTreasureDataList()) {
        if (IsInStore(exhibit)) stored.push_back(&exhibit);
    }
    const auto best = std::ranges::max_element(stored, {}, Income);
    // An empty stand earns 0, so any exhibit with an income goes there. A stand earning 100 is
    // changed for 111 but not for 105, which spares taps for small gains. At least one stand must
    // be unlocked.
    if (best == stored.end() || Income(*best) <= earns(poorest) * kWorthChanging) return false;

    hands.Tap("UI_Main/BuildBtn");
    const auto& stands = BuildingManager::Instance().GetBuildingList();
    // Stand IDs start at 1, the building list at 0.
    hands.Tap(stands.at(static_cast<std::size_t>(poorest->ID - 1))->Object().Find("TapArea"));
    hands.Tap(RowAt("UI_ChangeBuilinding/Viewport/Content", best - stored.begin()).Find("ChangeBtn"));
    return true;
}

bool Curator::RaiseExhibits() {
    if (!ExhibitToRaise()) return false;
    hands.Tap("UI_Main/CatalogueBtn");
    while (const TreasureData* exhibit = ExhibitToRaise()) {
        const auto& cards = Store().TreasureUpGradeConfigList();
        const auto position = std::ranges::find(cards, &RowOf(*exhibit)) - cards.begin();
        hands.Tap(RowAt("UI_UpgradeTreasure/Viewport/Content", position).Find("UpGradeBtn"));
        // Stays with this exhibit while it is affordable and within the share of the best offer,
        // then goes back to the list to choose anew. The button is checked as well, since Tap
        // would fail on a path that is not visible.
        while (ExhibitToRaise(exhibit) && Hands::TryFind("UI_UpgradeMaterials/LevelButton")) {
            hands.Tap("UI_UpgradeMaterials/LevelButton");
        }
        hands.Tap("UI_UpgradeMaterials/backBtn");
    }
    return true;
}

bool Curator::RaiseBars() {
    const std::optional<std::string_view> bar = BarToBuy();
    if (!bar) return false;
    // A bar lights up a moment after the gold has come.
    hands.Wait(1);
    hands.Tap(*bar);
    return true;
}

bool Curator::BuyImprovement() {
    if (!LineToBuy()) return false;
    hands.Tap("UI_Main/CultivateBtn");
    while (const auto line = LineToBuy()) hands.Tap(RowAt("UI_Cultivate/Content", *line).Find("levelUpBtn"));
    return true;
}

bool Curator::RaiseVisitors() {
    const std::vector<CustomerData>& kinds = Module<PlayerModule>().GetCustomerDataList();
    if (std::ranges::none_of(kinds, CanBeRaised)) return false;
    hands.Tap("UI_Main/CultivateBtn");
    hands.Tap("UI_Cultivate/customerBtn_1");
    for (const CustomerData& kind : kinds) {
        // The panel starts at the first kind and moves on by one per tap. Kinds at their top are
        // paged past too, or the later taps would raise the wrong kind.
        if (&kind != &kinds.front()) hands.Tap("UI_Cultivate/rightBtn");
        while (CanBeRaised(kind)) hands.Tap("UI_Cultivate/levelUpBtn");
    }
    return true;
}

std::vector<int> Curator::MapsWithNewExhibits() {
    std::vector<int> maps;
    for (const TreasureData& exhibit : Store().GetTreasureDataList()) {
        if (exhibit.IsHave != 1) maps.push_back(RowOf(exhibit).ProduceKey);
    }
    return maps;
}

std::vector<int> Curator::MapsWithNeededMaterials() {
    std::vector<int> maps;
    for (const TreasureData& exhibit : Store().GetTreasureDataList()) {
        if (!CanGrow(exhibit)) continue;
        const LevelUpCost cost = LevelUpCost::Of(exhibit, RowOf(exhibit));
        // Only the first missing material counts, so an exhibit adds at most one map at a time.
        if (const auto* missing = cost.FirstMissing()) maps.push_back(Store().GetItemConfigData(missing->item)->Way);
    }
    return maps;
}
