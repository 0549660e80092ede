/*
 * Drives the registry of config tables through a failed load that is tried again, and through
 * lookups before and after a loader is registered.
 */
#include "config/ConfigDataManager.h"
#include "config/ItemTables.h"
#include "config/TableReader.h"
#include "support/TestWorld.h"

namespace {

TEST(ConfigDataManager, ABrokenTableFailsTheFirstRequestAndTheNextStartsOver) {
    TestWorld world;
    world.assets.files["Config/TreasureUpGradeConfig.csv"] = std::nullopt;
    // Items are asked for, yet the error names another table: one request loads the tables
    // together.
    EXPECT_FAILS_WITH(Table<ItemConfigDatabase>(), "Config/TreasureUpGradeConfig");

    world.assets.files.clear();
    EXPECT_GT(Table<ItemConfigDatabase>().GetCount(), 0);
}

TEST(ConfigDataManager, FindsALoaderByItsIdAndALaterOneReplacesIt) {
    using Unregistered = ConfigDatabase<99, "Config/Other", BoxConfigData, &BoxConfigData::ID>;
    TestWorld world;
    ConfigDataManager& registry = ConfigDataManager::Instance();
    EXPECT_EQ(registry.GetDatabase<Unregistered>(), nullptr);

    registry.RegisterDataType(std::make_unique<BoxConfigDatabase>());
    // The count of 0 shows that the lookup reaches the new loader, which has no rows until Load.
    EXPECT_EQ(Table<BoxConfigDatabase>().GetCount(), 0);
    registry.Load();
    EXPECT_GT(Table<BoxConfigDatabase>().GetCount(), 0);
}

}  // namespace
