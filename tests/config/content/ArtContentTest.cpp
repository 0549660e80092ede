/*
 * Checks that what the shipped tables name exists as art: sprites in the expected atlas, rigs and
 * their skins, objects in the museum scene, sound clips and cells on the boards. The tests walk
 * the rows, build the name that a row leads to and look it up in the engine or in the test assets.
 * Names in the scene are gathered from its layout as written, without creating the scene.
 */
#include <algorithm>

#include <fmt/core.h>

#include "config/content/Content.h"
#include "engine/animation/Rig.h"
#include "engine/core/Strings.h"
#include "engine/render/Sprite.h"
#include "engine/scene/layout/LayoutReader.h"
#include "explore/board/BoardPlan.h"

namespace {

class ArtContent : public Content {
protected:
    // The ASSERT leaves just this helper, before a null sprite is read, so the caller's loop goes
    // on to the next name.
    static void ExpectSprite(const std::string& name, std::string_view atlas) {
        const Sprite* sprite = World::Current().FindSprite(name);
        ASSERT_TRUE(sprite) << name;
        EXPECT_EQ(sprite->atlas, atlas) << name;
    }

    /// Adds the name of every object in the layout that carries the component.
    static void CollectNames(const WrittenElement& element, std::string_view component, std::set<std::string>& names) {
        // A component is either the element's own tag or one of the words in its "component"
        // attribute.
        const auto* components = element.Find("component");
        const bool carries =
            element.tag == component || (components && std::ranges::count(Words(components->value), component) > 0);
        // An object without a name is passed over, but its children are still searched.
        if (carries && element.Find("name")) names.insert(element.Find("name")->value);
        for (const WrittenElement& child : element.children) CollectNames(child, component, names);
    }

    std::set<std::string> NamesInTheMuseum(std::string_view component) {
        std::set<std::string> names;
        CollectNames(LayoutReader(world.assets).Read("Scenes/MainScene").value(), component, names);
        return names;
    }
};

TEST_F(ArtContent, EveryPictureThatATableNamesIsInTheAtlasWhereTheGameLooks) {
    // Icon 4001, for example, must be the sprite Item_4001 in the atlas "Item".
    for (const auto* row : Table<ItemConfigDatabase>().FindAll())
        ExpectSprite(fmt::format("Item_{}", row->Icon), "Item");
    for (const auto* row : Table<TreasureUpGradeConfigDatabase>().FindAll()) {
        ExpectSprite(fmt::format("Exhibit_{}", row->TreasurePicture), "AtlasBuilding");
    }
    for (const auto* row : Table<DecoConfigDatabase>().FindAll()) ExpectSprite(row->IconName, "Atlas");
    for (const auto* row : Table<SingleInConfigDatabase>().FindAll()) ExpectSprite(row->itemIcon, "Icon");
}

TEST_F(ArtContent, EveryTemplateAndSkinThatATableNamesExists) {
    const auto rigOf = [](const std::string& layout) -> Rig& {
        return *Ref(Layouts::Instance().Load(layout).Create().FirstBelow<Rig>());
    };
    EachRow<CustomerConfigDatabase>([&](const CustomerConfigData& row, int) {
        // Nothing is compared here: an exception while the layout is loaded or the skin is set
        // fails the row, because EachRow expects none.
        for (const char* kind : {"ActorScene/", "ActorUI/"}) rigOf(kind + row.icon).SetSkin(row.icon);
        EXPECT_EQ(row.Index, row.type - 1) << "the level-up panel has a rig for each kind";
    });
    EachRow<CharacterConfigDatabase>([&](const CharacterConfigData& row, int) {
        // AnimeName counts from 0 and the layouts from 1, with three digits: 0 leads to
        // ActorUI/Npc001.
        EXPECT_EQ(rigOf(fmt::format("ActorUI/Npc{:03}", row.AnimeName + 1)).Skin(), row.AnimeFile);
    });
    EachRow<MapPointConfigDatabase>(
        [](const MapPointConfigData& row, int) { Layouts::Instance().Load("Map/" + row.EventIcon); });
}

TEST_F(ArtContent, TheMuseumHasTheSpotsAndDecorationsThatTablesName) {
    const std::set<std::string> spots = NamesInTheMuseum("VisitSpotCom");
    EachRow<ExhibitConfigDatabase>([&](const ExhibitConfigData& row, int) {
        // RoomNum 2 with npcPara 3 asks for spot_1002_3. The scene may have more spots than the
        // rows name.
        EXPECT_THAT(spots, testing::Contains(fmt::format("spot_100{}_{}", row.RoomNum, row.npcPara)));
    });
    std::set<std::string> decorations;
    for (const auto* row : Rows<EggConfigDatabase>()) decorations.insert(row->EggRes);
    // Equality works both ways: a decoration in the scene that no row names fails as well.
    EXPECT_EQ(NamesInTheMuseum("SceneClick"), decorations);
}

TEST_F(ArtContent, EverySoundHasItsClip) {
    EachRow<SoundConfigDatabase>([&](const SoundConfigData& row, int) {
        // An Ogg file starts with these four bytes, so an empty file or one in another format
        // fails too.
        EXPECT_TRUE(world.assets.Read(row.path + ".ogg").starts_with("OggS"));
    });
}

TEST_F(ArtContent, EveryBoardOfAMapHasACellForEachOfItsPoints) {
    EachRow<MapControlConfigDatabase>([&](const MapControlConfigData& row, int) {
        int points = 0;
        // The list alternates point and count: 3, 2, 5, 4 means two of point 3 and four of point
        // 5, six in all.
        for (auto [point, count] : InPairs(row.MaoPoint)) points += count;
        for (const std::string& board : row.Layouts) {
            const BoardPlan plan = BoardPlan::Read(board, world.assets.Read("boards/" + board + ".txt"));
            // Each board must hold the full number by itself; the cells of a map's boards are not
            // added up.
            EXPECT_GE(std::ranges::count_if(plan.cells, &GridData::CanHoldPoint), points) << board;
        }
    });
}

}  // namespace
