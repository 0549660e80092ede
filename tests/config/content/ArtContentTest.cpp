#include <fmt/core.h>

#include "config/content/Content.h"
#include "engine/render/Sprite.h"

namespace {

class ArtContent : public Content {
protected:
    static void ExpectSprite(const std::string& name, std::string_view atlas) {
        const Sprite* sprite = World::Current().FindSprite(name);
        ASSERT_TRUE(sprite) << name;
        EXPECT_EQ(sprite->atlas, atlas) << name;
    }
};

TEST_F(ArtContent, EveryPictureThatATableNamesIsInTheAtlasWhereTheGameLooks) {
    for (const auto* row : Table<ItemConfigDatabase>().FindAll())
        ExpectSprite(fmt::format("Item_{}", row->Icon), "Item");
    for (const auto* row : Table<TreasureUpGradeConfigDatabase>().FindAll()) {
        ExpectSprite(fmt::format("Exhibit_{}", row->TreasurePicture), "AtlasBuilding");
    }
    for (const auto* row : Table<DecoConfigDatabase>().FindAll()) ExpectSprite(row->IconName, "Atlas");
    for (const auto* row : Table<SingleInConfigDatabase>().FindAll()) ExpectSprite(row->itemIcon, "Icon");
}

}  // namespace
