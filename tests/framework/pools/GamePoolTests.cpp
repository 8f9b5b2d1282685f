/*
 * Exercises pools that lend game objects made by an instance provider, GamePool and UiPool, and
 * ObjectPool, which hands over ownership of plain records. CountingProvider counts what it makes,
 * so a test can tell a reused object from a new one. The game object pools keep track of what they
 * have lent, which lets Clean destroy it and keeps a repeated return from counting twice.
 * Destroyed objects go away with an engine frame, so a test steps the engine before it expects
 * them to be missing.
 */
#include "framework/pools/GamePool.h"
#include "framework/pools/ObjectPool.h"
#include "framework/pools/UiPool.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ioc/IInstanceProvider.h"
#include "platform/ioc/Injector.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace vexa::game
{
namespace
{
using namespace vexa::platform;

// Makes numbered objects under one parent and counts what it made.
class CountingProvider : public IInstanceProvider
{
public:
    explicit CountingProvider(GameObject* parent)
        : _parent(parent)
    {
    }
    using IInstanceProvider::GetInstance;
    // Ignores the requested type and makes a new object on each call, named from "missile 1" on
    // because the count is raised first. The using declaration above is needed since this override
    // would otherwise hide the other overloads of the base class.
    Object* GetInstance(std::type_index) override
    {
        ++Made;
        return GameObject::Create("missile " + std::to_string(Made), _parent.Get());
    }
    int Made = 0;

private:
    Handle<GameObject> _parent;
};

class GamePoolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        projectiles = GameObject::Create("Projectiles");
        provider = std::make_shared<CountingProvider>(projectiles);
        pool.SetInstanceProvider(provider);
    }

    // Declared first, so it exists before SetUp makes objects and is destroyed after the pool and
    // the provider.
    Engine engine;
    GameObject* projectiles = nullptr;
    std::shared_ptr<CountingProvider> provider;
    GamePool pool;
};

TEST_F(GamePoolTest, PreFillMakesEveryObjectAtOnceAndThenGrowsOneAtATime)
{
    pool.PreFill(30);
    EXPECT_EQ(provider->Made, 30);
    EXPECT_EQ(pool.Available(), 30);
    // Size is a limit and not a count. It has to be 0 after the fill, or the takes below could not
    // go past 30.
    EXPECT_EQ(pool.Size(), 0) << "unbounded again";

    for (int i = 0; i < 30; ++i) ASSERT_NE(pool.GetInstance(), nullptr);
    EXPECT_EQ(provider->Made, 30);
    EXPECT_NE(pool.GetInstance(), nullptr);
    EXPECT_EQ(provider->Made, 31) << "a 31st take makes exactly one more";
    EXPECT_NE(pool.GetInstance(), nullptr);
    EXPECT_EQ(provider->Made, 32);
}

TEST_F(GamePoolTest, PreFillLeavesAPoolThatMadeEnoughAloneAndTopsUpOneThatMadeFewer)
{
    struct Case
    {
        std::string name;
        int madeBefore;
        int amount;
        int madeAfter;
    };
    // The amount is a total and not an addition: with one object made, PreFill(3) makes two more,
    // and with three made, PreFill(2) makes none.
    const std::vector<Case> cases = {
        {"already filled", 2, 2, 2},
        {"more than asked", 3, 2, 3},
        {"fewer than asked", 1, 3, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        GamePool fresh;
        auto counting = std::make_shared<CountingProvider>(projectiles);
        fresh.SetInstanceProvider(counting);
        fresh.PreFill(c.madeBefore);

        fresh.PreFill(c.amount);

        EXPECT_EQ(counting->Made, c.madeAfter);
        EXPECT_EQ(fresh.InstanceCount(), c.madeAfter);
        EXPECT_EQ(fresh.Available(), c.madeAfter);
    }
}

TEST_F(GamePoolTest, LentObjectsKeepTheirStateAndAnObjectReturnedTwiceIsAvailableOnce)
{
    pool.PreFill(2);
    GameObject* missile = pool.GetInstance();
    ASSERT_NE(missile, nullptr);
    // The missile is switched off and moved so that the checks after the return can show that
    // GamePool changes neither, unlike UiPool.
    missile->SetActive(false);
    GameObject* elsewhere = GameObject::Create("Track");
    missile->SetParent(elsewhere);

    pool.ReturnInstance(missile);
    pool.ReturnInstance(missile);
    // Had the second return counted, this would be 3 and the same missile could go to two holders
    // at once.
    EXPECT_EQ(pool.Available(), 2);
    EXPECT_FALSE(missile->ActiveSelf());
    EXPECT_EQ(missile->Parent(), elsewhere);

    GameObject* first = pool.GetInstance();
    GameObject* second = pool.GetInstance();
    // The two free objects are used up by now, so this take makes a new one and Made rises from 2
    // to 3.
    GameObject* third = pool.GetInstance();
    EXPECT_NE(first, second);
    EXPECT_NE(second, third);
    EXPECT_NE(first, third);
    EXPECT_EQ(provider->Made, 3);
}

TEST_F(GamePoolTest, CleanDestroysLentObjectsTooAndTheirHoldersFindThemMissing)
{
    pool.PreFill(3);
    // Handles are collected before Clean because a raw pointer could not be tested once its object
    // is gone.
    std::vector<Handle<GameObject>> made;
    for (GameObject* child : projectiles->Children()) made.emplace_back(child);
    Handle<GameObject> flying(pool.GetInstance());

    pool.Clean();
    // Clean makes the pool forget its objects at once but only marks them for destruction. Until
    // the frame below they still exist, so flying can be dereferenced here.
    EXPECT_TRUE(flying->IsDestroying());
    EXPECT_EQ(pool.InstanceCount(), 0);
    EXPECT_EQ(pool.Available(), 0);
    engine.StepFrames(1);

    EXPECT_TRUE(flying.IsMissing());
    for (const Handle<GameObject>& object : made) EXPECT_TRUE(object.IsMissing());
    EXPECT_EQ(projectiles->ChildCount(), 0u);
    // Handing back an object that is gone is harmless.
    pool.ReturnInstance(flying.Get());
    EXPECT_EQ(pool.Available(), 0);
}

TEST_F(GamePoolTest, AUiPoolShowsWhatItLendsAndParksWhatComesBackUnderTheContextRoot)
{
    GameObject* contextRoot = GameObject::Create("Home");
    GameObject* list = GameObject::Create("Collection list", contextRoot);
    Injector injector;
    // The pool gets its parking place through this named binding, so it is made before Get builds
    // the pool.
    injector.Bind<GameObject>().ToValue(*contextRoot).ToName(ContextKeys::ContextView);
    injector.Bind<UiPool>().ToSingleton();
    std::shared_ptr<UiPool> tiles = injector.Get<UiPool>();
    tiles->SetInflation(PoolInflation::Increment);
    // New tiles start under the list and not under the context root, so that the move on return
    // can be seen.
    tiles->SetInstanceProvider(std::make_shared<CountingProvider>(list));

    GameObject* tile = tiles->GetInstance();
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(tile->ActiveSelf());
    tile->GetTransform().SetLocalPosition({10, 20, 0});

    tiles->ReturnInstance(tile);
    EXPECT_FALSE(tile->ActiveSelf());
    EXPECT_EQ(tile->Parent(), contextRoot);
    EXPECT_EQ(tile->GetTransform().LocalPosition(), (Vector3{10, 20, 0})) << "local values are kept";

    GameObject* again = tiles->GetInstance();
    EXPECT_EQ(again, tile);
    EXPECT_TRUE(again->ActiveSelf());
    // Lending switches the tile on again but does not move it back, so whoever takes it has to set
    // the parent it needs.
    EXPECT_EQ(again->Parent(), contextRoot);

    GameObject* foreign = GameObject::Create("Foreign", list);
    tiles->ReturnInstance(foreign);
    EXPECT_TRUE(foreign->ActiveSelf()) << "an object the pool did not lend is left alone";
    EXPECT_EQ(foreign->Parent(), list);
}

struct MissileRecord
{
    int Id = 0;
};

TEST(ObjectPoolTest, HandsOutLastInFirstOutAndMakesNewRecordsWhenEmpty)
{
    int made = 0;
    // Ids follow the order of creation from 1 on, so an id tells which record came out of the
    // pool.
    ObjectPool<MissileRecord> records([&] { return std::make_unique<MissileRecord>(MissileRecord{++made}); });
    std::unique_ptr<MissileRecord> first = records.GetObject();
    std::unique_ptr<MissileRecord> second = records.GetObject();
    EXPECT_EQ(made, 2);

    records.PutObject(std::move(first));
    records.PutObject(std::move(second));
    // A null record is not stored, so two remain available.
    records.PutObject(nullptr);
    EXPECT_EQ(records.Available(), 2u);
    // Record 2 went in last and comes out first. Each record taken here is destroyed at the end of
    // its statement and does not go back, so the third call finds the pool empty and makes record
    // 3.
    EXPECT_EQ(records.GetObject()->Id, 2);
    EXPECT_EQ(records.GetObject()->Id, 1);
    EXPECT_EQ(records.GetObject()->Id, 3);
    EXPECT_EQ(made, 3);
}

TEST(ObjectPoolTest, AMissingGeneratorFailsAtOnceNamingIt)
{
    try
    {
        // The constructor itself has to throw, not the first GetObject. FAIL is reached only if it
        // does not.
        ObjectPool<MissileRecord> records(nullptr);
        FAIL() << "made a pool without a generator";
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_STREQ(error.what(), "objectGenerator");
    }
}

}  // namespace
}  // namespace vexa::game
