#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/IInstanceProvider.h"
#include "platform/ioc/Pool.h"

namespace vexa::platform
{
namespace
{
// Makes numbered objects under one parent.
class CountingProvider : public IInstanceProvider
{
public:
    using IInstanceProvider::GetInstance;

    explicit CountingProvider(GameObject& parent)
        : _parent(parent)
    {
    }
    Object* GetInstance(std::type_index) override
    {
        return GameObject::Create("item" + std::to_string(++Made), &_parent);
    }

    int Made = 0;

private:
    GameObject& _parent;
};

class PoolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine.Scenes().RegisterScene(0, "Main",
                                      [](Scene& scene) { GameObject::CreateInScene("root", scene); });
        engine.Scenes().LoadScene(0);
        provider = std::make_shared<CountingProvider>(*GameObject::Find("root"));
        pool.SetInstanceProvider(provider);
    }

    Engine engine;
    std::shared_ptr<CountingProvider> provider;
    Pool<GameObject> pool;
};

TEST_F(PoolTest, ASizeLimitedEmptyPoolFillsToItsLimitAtOnce)
{
    pool.SetSize(30);
    GameObject* first = pool.GetInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(provider->Made, 30);
    EXPECT_EQ(pool.Available(), 29);
    pool.ReturnInstance(first);
    EXPECT_EQ(pool.GetInstance(), first) << "the last returned object comes out first";

    for (int i = 0; i < 29; ++i) EXPECT_NE(pool.GetInstance(), nullptr);
    EXPECT_EQ(pool.GetInstance(), nullptr) << "full at its limit";
    pool.SetSize(0);
    pool.SetInflation(PoolInflation::Increment);
    EXPECT_NE(pool.GetInstance(), nullptr);
    EXPECT_EQ(provider->Made, 31);
}

TEST_F(PoolTest, AnUnboundedPoolGrowsByItsInflation)
{
    struct Case
    {
        PoolInflation inflation;
        std::vector<int> madeAfterEachTake;
    };
    const std::vector<Case> cases = {
        {PoolInflation::Increment, {1, 2, 3, 4, 5}},
        {PoolInflation::Double, {1, 2, 4, 4, 8}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.inflation == PoolInflation::Double ? "double" : "increment");
        pool.Clean();
        provider->Made = 0;
        pool.SetInflation(c.inflation);
        std::vector<int> made;
        made.reserve(c.madeAfterEachTake.size());
        for (std::size_t i = 0; i < c.madeAfterEachTake.size(); ++i)
        {
            pool.GetInstance();
            made.push_back(provider->Made);
        }
        EXPECT_EQ(made, c.madeAfterEachTake);
        EXPECT_EQ(pool.InstanceCount(), c.madeAfterEachTake.back());
    }
}

TEST_F(PoolTest, ForeignAndDestroyedObjectsAreNeverHandedOut)
{
    pool.SetInflation(PoolInflation::Increment);
    GameObject* lent = pool.GetInstance();
    GameObject* stranger = GameObject::Create("stranger");
    pool.ReturnInstance(stranger);
    pool.ReturnInstance(lent);
    pool.ReturnInstance(lent);
    EXPECT_EQ(pool.Available(), 1) << "only what it lent, once";

    GameObject::DestroyImmediate(lent);
    GameObject* fresh = pool.GetInstance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->Name(), "item2");
}

}  // namespace
}  // namespace vexa::platform
