/*
 * Rebuilds the furniture of the halls from the saved equipment level, and adds to it when that
 * level rises. Init fills StandList first, because the replay of earlier levels looks facilities
 * up there. Decorations follow a second path: a bought line is queued by AddCultivateSign and
 * appears, with smoke, at the next CheckCultivateShow. Init appends to StandList, so Release has
 * to come before another Init.
 */
#include "museum/halls/ExhibitionManager.h"

#include "config/ConfigDataManager.h"
#include "config/MuseumTables.h"
#include "engine/core/Error.h"
#include "engine/scene/World.h"
#include "framework/modules/GameModuleManager.h"
#include "framework/resources/ResourceManager.h"
#include "museum/halls/BaseFacility.h"
#include "museum/player/PlayerModule.h"
#include "museum/scene/GameManager.h"

namespace {

constexpr int kHalls = 3;
constexpr int kClickStarLevel = 15;

/// What the second level of an improvement line puts into the scene.
struct Decoration {
    int line;
    const char* name;
    // The getter of the line's level, kept as a member pointer so that one loop can serve the
    // whole table.
    int (PlayerModule::*level)() const;
};
constexpr Decoration kDecorations[] = {
    {3, "dengzi", &PlayerModule::GetAdditionalPriceLevel},
    {4, "yinshuiji", &PlayerModule::GetAdditionalExpLevel},
    {5, "penzai", &PlayerModule::GetOffLineTimeLevel},
};

}  // namespace

ExhibitionManager::ExhibitionManager() = default;
ExhibitionManager::~ExhibitionManager() = default;

void ExhibitionManager::Init() {
    for (int hall = 1; hall <= kHalls; ++hall) {
        auto& facility = World::Current()
                             .Find(fmt::format("PathObject/SceneExhibitionStand/pos_100{}/Stand", hall))
                             .Get<BaseFacility>();
        // The facility's Init builds the names of its level objects from ID, so the number goes in
        // first.
        facility.ID = hall;
        facility.Init();
        // Hidden until the replay below finds a level that furnishes this hall.
        facility.Object().Hide();
        StandList.emplace_back(facility);
    }
    PlayerModule& player = Module<PlayerModule>();
    for (const ExhibitionStoreData& hall : player.GetSceneExhibitionDatas())
        SetFacilityStateData(hall, player.GetEquipmentLevel());
    BindDecorations();
}

void ExhibitionManager::BindDecorations() {
    const SceneObject& holder = World::Current().Find("SceneDeco");
    for (const Decoration& decoration : kDecorations) {
        SceneObject& object = holder.Find(decoration.name);
        // Level 1 is the state before any purchase: the object is hidden at 1 and shown from 2 on.
        object.SetActive((Module<PlayerModule>().*decoration.level)() > 1);
        CultivateDictionary[decoration.line] = object;
    }
}

void ExhibitionManager::Release() {
    StandList.clear();
    CultivateIDList.clear();
    CultivateDictionary.clear();
}

int ExhibitionManager::LevelUp() {
    const int level = Module<PlayerModule>().SetEquipmentLevel();
    // Applies just the new level's row; what earlier levels put into the scene stays as it is.
    ChangeFacilityState(Table<ExhibitConfigDatabase>().Require(level), true);
    return level;
}

void ExhibitionManager::ChangeFacilityState(const ExhibitConfigData& data, bool state) {
    PlayerModule& player = Module<PlayerModule>();
    Facility(data.RoomNum).SetFacilityView(data, state);
    // Click stars start at this level. HaveClickEffect is what SceneClick polls on each frame, and
    // the player module is told as well.
    if (data.expoLv == kClickStarLevel) {
        GameManager& game = GameManager::Instance();
        game.Add2_1ClickEffect();
        game.HaveClickEffect = true;
        player.SetIsUnlockClickEffect(true);
    }
    player.SetExhibitionLockState(data, state);
}

void ExhibitionManager::SetFacilityStateData(const ExhibitionStoreData& hall, int level) {
    // Goes through the levels from the first, since each row opens a visit spot of its own. If
    // levels 1, 2 and 4 belong to hall 1, a level of 3 applies rows 1 and 2 there. The hall's
    // IsUnLock decides whether they show or hide.
    for (int reached = 1; reached <= level; ++reached) {
        const ExhibitConfigData& row = Table<ExhibitConfigDatabase>().Require(reached);
        if (row.RoomNum == hall.ID) Facility(hall.ID).SetFacilityView(row, hall.IsUnLock);
    }
}

BaseFacility& ExhibitionManager::Facility(int hall) const {
    for (const Ref<BaseFacility>& facility : StandList) {
        if (facility->ID == hall) return *facility;
    }
    Fail("hall {} is not in the scene", hall);
}

void ExhibitionManager::AddCultivateSign(int cultivateId) {
    CultivateIDList.push_back(cultivateId);
}

void ExhibitionManager::CheckCultivateShow() {
    // The queue is emptied before the loop, so an id added while decorations appear waits for the
    // next call and cannot disturb this one. An id of 0 is skipped.
    for (const int id : std::exchange(CultivateIDList, {})) {
        if (id != 0) ShowCultivate(id);
    }
}

void ExhibitionManager::ShowCultivate(int id) {
    const auto decoration = CultivateDictionary.find(id);
    // Only the lines in kDecorations are known, and only once Init has bound them.
    if (decoration == CultivateDictionary.end()) Fail("improvement line {} has no decoration", id);
    decoration->second->Show();
    CreateEffect(*decoration->second);
}

void ExhibitionManager::CreateEffect(const SceneObject& parent) {
    // Only direct children get a puff, so a decoration without children appears without smoke. The
    // puffs have no parent and take just the child's position.
    for (const SceneObject* child : parent.Children()) {
        SceneObject& puff =
            ResourceManager::Instance().GetResourceInstantiate("YanwuAni", nullptr, ResourceType::TemplateItem);
        puff.SetPosition(child->Position());
        auto& actor = puff.Get<AnimatedActor>();
        actor.Init();
        // Each puff removes itself when its animation completes; nothing else here keeps track of
        // it.
        actor.AddCompleteEvent(actor.WhileAlive([&puff] { puff.Destroy(); }));
    }
}
