/*
 * Builds one loader for each table, keeps them in a list and fills them from the current world's
 * assets. Construction does both, registration first and then loading, so a world must exist
 * before the first request. Later lookups search the list by type id.
 */
#include "config/ConfigDataManager.h"

#include "config/ExpeditionTables.h"
#include "config/ItemTables.h"
#include "config/MuseumTables.h"
#include "config/ProgressTables.h"
#include "config/SettingTables.h"
#include "config/TableReader.h"
#include "config/TreasureTables.h"
#include "engine/scene/World.h"

namespace {

// The fold over the comma runs from left to right, so the order of the type list is the order of
// loading.
template <class... Databases>
void Register(ConfigDataManager& registry) {
    (registry.RegisterDataType(std::make_unique<Databases>()), ...);
}

}  // namespace

ConfigDataManager::ConfigDataManager() {
    // A table must be listed here to be reached through Table, which dereferences the result of
    // the lookup directly.
    Register<AccountConfigDatabase, AchieveConfigDatabase, BarrageConfigDatabase, BoxConfigDatabase,
             BreakItemConfigDatabase, CharacterBreakConfigDatabase, CharacterConfigDatabase, CustomerConfigDatabase,
             DecoConfigDatabase, EffectConfigDatabase, EggConfigDatabase, EventConfigDatabase, ExhibitConfigDatabase,
             FormulaConfigDatabase, GlobalConfigDatabase, GuideConfigDatabase, ItemConfigDatabase,
             LevelUpConfigDatabase, LuckyTurntableConfigDatabase, MapConfigDatabase, MapControlConfigDatabase,
             MapPointConfigDatabase, NumShowConfigDatabase, QuestConfigDatabase, ShowTableConfigDatabase,
             SingleInConfigDatabase, SoundConfigDatabase, TreasureConfigDatabase, TreasureUpGradeConfigDatabase>(*this);
    Load();
}

// A replacement takes its predecessor's place in the loading order and destroys it, so row
// pointers taken from the old one no longer hold. It stays empty until Load runs again.
void ConfigDataManager::RegisterDataType(std::unique_ptr<IDatabase> database) {
    for (auto& registered : m_Databases) {
        // Ids must be unique to a table type, because GetDatabase casts on the strength of the id
        // alone.
        if (registered->TypeID() != database->TypeID()) continue;
        registered = std::move(database);
        return;
    }
    m_Databases.push_back(std::move(database));
}

void ConfigDataManager::Load() {
    for (const auto& database : m_Databases) database->Load(World::Current().GetAssets());
}

IDatabase* ConfigDataManager::Find(std::uint32_t typeId) {
    for (const auto& database : m_Databases) {
        if (database->TypeID() == typeId) return database.get();
    }
    return nullptr;
}
