/*
 * Checks how a pool hands out copies of a prefab, takes them back and behaves when copies or the
 * pool itself are destroyed.
 */
#include "framework/pool/pool.h"

#include "tests/support/world_test.h"

namespace Orbkit {
namespace {

class PoolTest : public Testing::WorldTest {
protected:
    PoolTest() { content.Write("dot.json", R"({"name": "Dot", "PooledObject": {}})"); }

    // The extra fields are inserted right after the first one, so they must begin with a comma.
    Pool& MakePool(std::string_view moreFields = "") {
        return Spawn(fmt::format(R"({{"name": "Pool", "Pool": {{"_objectToPool": "dot"{}}}}})", moreFields))
            .Get<Pool>();
    }

    static std::vector<PooledObject*> Take(Pool& pool, int count) {
        std::vector<PooledObject*> taken;
        while (std::ssize(taken) < count) taken.push_back(pool.GetPooledObject());
        return taken;
    }
};

TEST_F(PoolTest, GrowsAndThenReusesTheOldestReturned) {
    Pool& pool = MakePool();
    EXPECT_EQ(pool.Self().ChildCount(), 5);
    EXPECT_TRUE(FindAllInWorld<PooledObject>().empty());

    auto copies = Take(pool, 6);
    EXPECT_EQ(FindAllInWorld<PooledObject>(), copies);
    copies[5]->Self().SetParent(nullptr);
    // Returning puts the detached copy back under the pool, and a second return changes nothing.
    // The other pool ignores a copy it does not own; otherwise copies[3] would come out earlier in
    // the order checked below.
    copies[5]->ReturnToPool();
    copies[5]->ReturnToPool();
    MakePool().ReturnToPool(*copies[3]);
    pool.ReturnAllToPool();
    EXPECT_EQ(pool.Self().ChildCount(), 6);
    EXPECT_TRUE(FindAllInWorld<PooledObject>().empty());

    std::rotate(copies.begin(), copies.end() - 1, copies.end());
    EXPECT_EQ(Take(pool, 6), copies);
}

TEST_F(PoolTest, OneThatMayNotGrowRecyclesWhatIsLeftOfItsCopies) {
    Pool& pool = MakePool(R"(, "_autoExpandPool": false, "_initPoolSize": 3)");
    // Two of three copies remain. With both taken and no growth allowed, the next requests hand
    // out the same two again, oldest first.
    pool.Self().Child(0).Destroy();
    const auto copies = Take(pool, 2);
    EXPECT_EQ(Take(pool, 2), copies);

    for (PooledObject* copy : copies) copy->Self().Destroy();
    RunFrames();
    EXPECT_EQ(pool.GetPooledObject(), nullptr);
}

TEST_F(PoolTest, ACopyWhosePoolIsGoneIsDestroyedInstead) {
    Pool& pool = MakePool();
    const Ref copy = pool.Get<PooledObject>();
    // Detached, the copy outlives the pool's object.
    copy->Self().SetParent(nullptr);
    pool.Self().Destroy();
    RunFrames();
    copy->ReturnToPool();
    RunFrames();
    EXPECT_FALSE(copy);
}

}  // namespace
}  // namespace Orbkit
