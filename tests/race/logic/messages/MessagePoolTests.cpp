#include "race/logic/messages/MessagePool.h"

#include "race/logic/messages/AnimationTimeVos.h"
#include "race/logic/messages/CarStatsVos.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>

namespace vexa::game::race::logic
{
namespace
{

AnimationTimeCarVo CarItem(std::int32_t id, double stamp)
{
    AnimationTimeCarVo item;
    item.sm_type = AnimationTimeCarVo::MessageType;
    item.id = id;
    item.stamp = stamp;
    item.delta_t = 4.0;
    return item;
}

// A playback that keeps a few items queued and lets go of the oldest: once the queue is as long as it gets,
// every message takes a block given back before, and no block is made again.
TEST(MessagePoolTest, MessagesTakeTheBlocksThatTheirHoldersGaveBack)
{
    MessagePool pool;
    std::deque<std::shared_ptr<AnimationTimeVo>> queue;
    for (std::int32_t item = 0; item < 1000; ++item)
    {
        queue.push_back(pool.Make(CarItem(item % 2, item * 0.5)));
        if (queue.size() > 6) queue.pop_front();
    }
    EXPECT_EQ(pool.BlocksMade(), 7u);
    EXPECT_EQ(pool.BlocksFree(), 1u);
    EXPECT_EQ(queue.front()->stamp, 994 * 0.5);
    EXPECT_EQ(queue.back()->id, 1);

    const void* last = queue.back().get();
    queue.clear();
    EXPECT_EQ(pool.BlocksFree(), 7u);
    EXPECT_EQ(pool.Make(CarItem(0, 1.0)).get(), last) << "the block given back last is taken first";
}

TEST(MessagePoolTest, MessagesOfEverySizeKeepTheirMembers)
{
    MessagePool pool;
    AnimationObjectVo projectile;
    projectile.id = 17;
    projectile.power_up_id = 1007;
    projectile.car_id = 1;
    StartPositionStatsVo start;
    start.car_id = 1;
    start.idx = 480;
    start.signal_horn = true;
    for (int round = 0; round < 3; ++round)
    {
        SCOPED_TRACE(round);
        const auto car = pool.Make(CarItem(1, 3.5));
        const auto object = pool.Make(projectile);
        const auto position = pool.Make(start);
        EXPECT_EQ(car->stamp, 3.5);
        EXPECT_EQ(object->power_up_id, 1007u);
        EXPECT_EQ(object->car_id, 1);
        EXPECT_EQ(position->idx, 480);
        EXPECT_TRUE(position->signal_horn);
    }
    EXPECT_EQ(pool.BlocksMade(), 3u) << "one block of each size, taken again every round";
}

// The playback may hold an item longer than the race loop lives (a record's current item).
TEST(MessagePoolTest, AMessageOutlivesItsPool)
{
    std::shared_ptr<AnimationTimeVo> kept;
    {
        MessagePool pool;
        kept = pool.Make(CarItem(1, 12.5));
        pool.Make(CarItem(0, 1.0));
    }
    EXPECT_EQ(kept->stamp, 12.5);
    EXPECT_EQ(kept->id, 1);
    kept.reset();
}

}  // namespace
}  // namespace vexa::game::race::logic
