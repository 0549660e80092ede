#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Singleton.h"

class BaseActor;
class FigureModule;
class PlayerModule;
class QueueUp;
class SceneObject;
class SortLayerCom;
class Text;
class VisitSpotCom;

/// Drives the museum scene: lets visitors in, keeps the live ones and the spots that they stand at, and sorts them into
/// depth. It is idle until `Init` and after `Release`.
class GameManager final : public Singleton<GameManager> {
public:
    GameManager();
    ~GameManager();

    void Init();
    void MainUpdate();
    void Release();

    // Visitors.
    /// Lets one visitor in if the queue has room: of the kind `id`, or for 0 of one drawn among those owned.
    void CreateGuest(int id);
    void RemoveGuest(BaseActor& actor);
    /// Hidden visitors stand still, so until they are shown again the door and the queue rest too.
    void ActiveGuests(bool shown);
    bool AreGuestsShown() const { return guestsShown; }
    const std::vector<Ref<BaseActor>>& GetGuestList() const { return guestList; }
    void SetRefreshTime(float seconds) { RefreshTime = seconds; }
    /// Seconds that a visitor stays at a spot.
    float Waitime() const { return waitime; }
    void SetWaitime(float seconds) { waitime = seconds; }

    // The queue.
    void SetMaxQueueNumber(float capacity);
    /// Visitors let in and not yet sent on to a spot.
    int CurrentQueueNumber() const { return currentQueueNumber; }
    void SetCurrentQueueNumber(int number) { currentQueueNumber = number; }
    void ShowGuestNumber();
    QueueUp& GetQueueCom() const;
    /// The entrance and the exit.
    const std::array<Ref<SceneObject>, 2>& GetDoorList() const { return doorList; }

    // Visit spots (GameManagerSpots.cpp).
    /// Binds the spots of the halls after the first once more, from their saved records.
    void InitPointes();
    const std::vector<Ref<VisitSpotCom>>& GetVisitSpotsList() const { return visitDataSpotList; }
    /// Whether some spot is unlocked and free.
    bool GetFreeVisitSpotState() const;
    /// Claims the first such spot; null when there is none.
    VisitSpotCom* GetVisitSpot();
    /// Sets whether a spot is free.
    void SetVisitSpotState(std::string_view spotName, bool state);
    /// Opens and frees a locked spot; never closes one.
    void SetVisitSpotLockState(std::string_view standName, bool state);
    /// How many spots the saved museum has unlocked.
    int GetFreeVisitComCout() const;
    SceneObject* GetFacePoint(std::string_view faceName) const;

    // Depth.
    /// Adds an object that has a `SortLayerCom`, once.
    void AddToSortList(SceneObject& object);
    void RemoveFromSortList(const SceneObject& object);

    // For the panels (GameManagerRequests.cpp).
    /// Tells the main screen whether some improvement can be bought.
    void GetCultivatRedPointState();
    /// Advances the tutorial if it is open.
    void TriggerGuid();
    /// Opens a tutorial step unless it is done.
    void EnterNewGame(int guideID);
    void OpenStarExplore(int level);
    /// Shows the first click star at once.
    void Add2_1ClickEffect();
    /// Shakes the camera.
    void CameraMove();

    PlayerModule& playerData() const;
    FigureModule& figureData() const;

    /// Visitors standing at their spot.
    std::vector<Ref<BaseActor>> VisitGuestList;
    bool HaveClickEffect = false;
    /// The tutorial step that the developer key opens.
    int newCount = 1;

private:
    void InitConfigData();
    void InitPoints();
    void BindSpots(std::size_t firstHall);
    void SortRunning();
    VisitSpotCom* FindSpot(std::string_view name) const;
    VisitSpotCom* FirstFreeSpot() const;
    /// Holds the current museum's doors, queue, spots and stands.
    SceneObject& PathObject() const;

    std::vector<Ref<BaseActor>> guestList;
    std::vector<Ref<SortLayerCom>> sortList;
    std::vector<Ref<VisitSpotCom>> visitDataSpotList;
    std::array<Ref<SceneObject>, 2> doorList;
    float MaxQueueNumber = 0;
    float RefreshTime = 0;
    float waitime = 0;
    int currentQueueNumber = 0;
    Ref<Text> numberText;
    Ref<QueueUp> queue;
    Ref<SceneObject> mapContainer;
    float CreateGuestTime = 0;
    bool isOnUpdate = false;
    bool guestsShown = true;
};
