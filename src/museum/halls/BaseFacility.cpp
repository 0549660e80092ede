/*
 * Shows or hides a hall's furniture and passes the same state on to the visit spot named by an
 * equipment row. ID must be set before Init, which builds object names from it.
 */
#include "museum/halls/BaseFacility.h"

#include "config/MuseumTables.h"
#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/scene/SceneObject.h"
#include "museum/scene/GameManager.h"

namespace {

constexpr int kLevelObjects = 6;

/// The first number of the row's "<hall>_<number>".
int HallOfSpot(const ExhibitConfigData& row) {
    const std::vector<std::string_view> parts = Split(row.expoRes, '_');
    // Both parts must be numbers, though only the first is used: "2_3" gives 2, while "2" and
    // "2_x" fail.
    const std::optional<int> hall =
        parts.size() >= 2 && ParseNumber<int>(parts[1]) ? ParseNumber<int>(parts[0]) : std::nullopt;
    if (!hall) Fail("equipment level {} has the malformed facility \"{}\"", row.expoLv, row.expoRes);
    return *hall;
}

}  // namespace

void BaseFacility::Init() {
    AnimatedActor::Init();
    for (int level = 1; level <= kLevelObjects; ++level) Object().Find(fmt::format("Level{}_{}", ID, level)).Hide();
}

void BaseFacility::SetFacilityView(const ExhibitConfigData& data, bool state) {
    // Hall 2 with an npcPara of 4 gives "spot_1002_4".
    GameManager::Instance().SetVisitSpotLockState(fmt::format("spot_100{}_{}", HallOfSpot(data), data.npcPara), state);
    Object().SetActive(state);
}
