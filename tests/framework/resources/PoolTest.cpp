/*
 * Checks that pools reuse scene objects without handing one out twice, and that a pool held by
 * name grows by its rule and dies without taking copies still in use.
 */
#include "framework/resources/CachePoolManager.h"
#include "framework/resources/SceneObjectPool.h"
#include "support/TestWorld.h"

class Pools : public testing::Test {
protected:
    Pools() { world.assets.files["layouts/TemplateItem/Pebble.xml"] = "<Object/>"; }

    TestWorld world;
};

TEST_F(Pools, AnObjectGivenBackTwiceIsHandedOutOnce) {
    SceneObjectPool pool(SceneObject::Create("heap"), "Pebble");
    SceneObject& first = pool.GetPool();
    pool.Recycle(first);
    // The object is already back, so this must not list it again; otherwise the last line would
    // get it a second time.
    pool.RecycleAll();
    EXPECT_FALSE(first.IsActive());
    EXPECT_EQ(&pool.GetPool(), &first);
    EXPECT_TRUE(first.IsActive());
    EXPECT_NE(&pool.GetPool(), &first);
}

TEST_F(Pools, ANamedPoolGrowsByItsRuleAndSparesCopiesInUseWhenItGoes) {
    CachePoolManager& pools = CachePoolManager::Instance();
    for (const auto& [type, copies] :
         {std::pair{PoolInflationType::INCREMENT, 5}, std::pair{PoolInflationType::DOUBLE, 8}}) {
        pools.InitPool("Pebble", 3, ResourceType::TemplateItem, type);
        std::vector<Ref<SceneObject>> taken;
        // Four requests go past the 3 copies asked for above and make the pool grow.
        for (int i = 0; i < 4; ++i) taken.emplace_back(pools.GetObjectFromPool("Pebble", true, 0));
        EXPECT_EQ(pools.Object().Find("PebblePool").ChildCount(), copies);

        pools.ReturnObjectToPool(*taken[0]);
        pools.DestroyPool("Pebble");
        // The destroyed copies go only with the step, so the references are checked after it.
        world.Step();
        EXPECT_FALSE(taken[0]);
        EXPECT_TRUE(taken[1]);
    }
    EXPECT_EQ(pools.GetObjectFromPool("Nothing", true, 1), nullptr);
    EXPECT_ERROR_LOGGED("Nothing");
}
