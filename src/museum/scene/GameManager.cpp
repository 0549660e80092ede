/*
 * Runs the visitors' side of a museum scene. `Init` finds the scene's objects, copies the player's
 * improvement values and binds the spots. From then on `MainUpdate` sorts the depth list and lets
 * a visitor in each time the refresh time has passed. `CreateGuest` raises the queue number, but
 * `RemoveGuest` leaves it alone, so whoever sends a visitor on has to lower it through
 * `SetCurrentQueueNumber`.
 */
#include "museum/scene/GameManager.h"

#include <algorithm>

#include "config/ConfigDataManager.h"
#include "config/MuseumTables.h"
#include "config/SettingTables.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "framework/modules/GameModuleManager.h"
#include "museum/actors/ActorManager.h"
#include "museum/halls/ExhibitionManager.h"
#include "museum/player/PlayerModule.h"
#include "museum/scene/InputManager.h"
#include "museum/scene/SortLayerCom.h"
#include "museum/visitors/Guest.h"
#include "museum/visitors/GuestKinds.h"
#include "museum/visitors/QueueUpCom.h"
#include "museum/visitors/VisitSpotCom.h"

namespace {

/// The drawing order of whoever stands furthest back.
constexpr int kBackmostOrder = 11;

}  // namespace

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

void GameManager::Init() {
    isOnUpdate = true;
    // Has to come before the lookups below, because `PathObject` searches under it.
    mapContainer = World::Current().Find("Map");
    queue = PathObject().Find<QueueUpCom>("PathPoint/queue_point");
    numberText = PathObject().Find<Text>("QueueNumberText");
    ExhibitionManager::Instance().Init();
    InitConfigData();
    InitPoints();
    InputManager::Instance().SetSpeedParam();
    // Needs the capacity that `InitConfigData` has read.
    ShowGuestNumber();
}

void GameManager::InitConfigData() {
    const PlayerModule& player = playerData();
    RefreshTime = player.GetSolicitCustomer();
    MaxQueueNumber = player.GetWaitNumber();
    waitime = GameModuleManager::GlobalData().visitTime;
    HaveClickEffect = player.IsUnlockClickEffect();
}

void GameManager::MainUpdate() {
    if (!isOnUpdate) return;
    SortRunning();
    // While build mode hides the visitors, newcomers would walk through it.
    if (!guestsShown) return;
    CreateGuestTime += FrameSeconds();
    if (CreateGuestTime < RefreshTime) return;
    // Time beyond the refresh time is dropped: with a refresh time of 5, a sum of 5.4 restarts at
    // 0. One long frame thus lets in a single visitor, not several.
    CreateGuestTime = 0;
    CreateGuest(0);
}

void GameManager::Release() {
    isOnUpdate = false;
    guestsShown = true;
    sortList.clear();
    VisitGuestList.clear();
    visitDataSpotList.clear();
    // The list is emptied before anyone is destroyed, so a `RemoveGuest` called during the loop
    // finds nothing to erase and returns.
    for (const Ref<BaseActor>& guest : std::exchange(guestList, {})) {
        if (guest) ActorManager::Instance().DestroyActor(&guest->Object());
    }
    // The queue outlives its visitors when the museum is entered again without being reloaded.
    if (queue) queue->Clear();
    currentQueueNumber = 0;
    CreateGuestTime = 0;
    ExhibitionManager::Instance().Release();
}

void GameManager::CreateGuest(int id) {
    // With a capacity of 5 and 8 listed spots the room is 12, so a visitor is refused once 12 are
    // on their way. The second test separately holds the queue itself to 5. A refused call changes
    // nothing.
    const float room = MaxQueueNumber + static_cast<float>(visitDataSpotList.size()) - 1;
    if (static_cast<float>(currentQueueNumber) >= room || static_cast<float>(queue->Count()) >= MaxQueueNumber) return;
    ++currentQueueNumber;
    ShowGuestNumber();

    PlayerModule& player = playerData();
    const CustomerConfigData& kind = id != 0 ? Table<CustomerConfigDatabase>().Require(id) : DrawGuestKind(player);
    Guest& guest = ActorManager::Instance().CreateActor<Guest>(kind);
    guest.Object().SetPosition(doorList[0]->Position());
    guestList.emplace_back(&guest);
    player.addAchieve(eAchieveType::Customer_N, 1);
    player.addTask(eTaskType::Customer_N, 1);
}

void GameManager::RemoveGuest(BaseActor& actor) {
    // A second call for the same visitor stops here, so nobody is destroyed twice. The sort entry
    // goes next, while the object can still be asked for its component.
    if (std::erase(guestList, &actor) == 0) return;
    RemoveFromSortList(actor.Object());
    ActorManager::Instance().DestroyActor(&actor.Object());
}

void GameManager::ActiveGuests(bool shown) {
    guestsShown = shown;
    for (const Ref<BaseActor>& guest : guestList) guest->Object().SetActive(shown);
}

void GameManager::SetMaxQueueNumber(float capacity) {
    MaxQueueNumber = capacity;
    ShowGuestNumber();
}

void GameManager::ShowGuestNumber() {
    numberText->SetText(fmt::format("{}/{}", currentQueueNumber, MaxQueueNumber));
}

QueueUp& GameManager::GetQueueCom() const {
    return *queue;
}

void GameManager::AddToSortList(SceneObject& object) {
    auto& sorted = object.Get<SortLayerCom>();
    if (std::find(sortList.begin(), sortList.end(), &sorted) == sortList.end()) sortList.emplace_back(sorted);
}

void GameManager::RemoveFromSortList(const SceneObject& object) {
    std::erase(sortList, object.TryGet<SortLayerCom>());
}

void GameManager::SortRunning() {
    // Entries whose object is gone have to leave first, because `height` reads through each one.
    std::erase(sortList, Ref<SortLayerCom>{});
    const auto height = [](const Ref<SortLayerCom>& entry) { return entry->Object().Position().y; };
    // Few change places from one frame to the next, which is what an insertion sort is good at.
    for (std::size_t next = 1; next < sortList.size(); ++next) {
        // Sorts by falling height, since whoever stands higher is further back: heights 1, 3, 2
        // become 3, 2, 1 and get the orders 11, 12, 13. The strict comparison leaves equal heights
        // in their order, so they do not swap from frame to frame.
        const float y = height(sortList[next]);
        for (std::size_t i = next; i > 0 && height(sortList[i - 1]) < y; --i) std::swap(sortList[i - 1], sortList[i]);
    }
    int order = kBackmostOrder;
    for (const Ref<SortLayerCom>& entry : sortList) entry->SetSortLayer(order++, LayerSetType::EQUAL);
}

SceneObject& GameManager::PathObject() const {
    // The scene index is read at each call, so the result follows the player's current museum.
    return mapContainer->Find(fmt::format("Scene_{}/PathObject", playerData().CurrentSceneIndex()));
}

PlayerModule& GameManager::playerData() const {
    return Module<PlayerModule>();
}
