/*
 * Checks how queued race start and race end events become signals. A test hands the controller
 * stamped events through Start and End, then steps the shared race clock with At, which runs one
 * Update, and reads what fired with TakeFired. An event needs two frames: one Update takes it from
 * the queue, and a later one raises the signal once the stamp is due.
 */
#include "race/logic/RaceTestContext.h"

#include "race/logic/playback/IStateAnimationController.h"
#include "race/logic/RaceSignals.h"
#include "race/logic/RaceTime.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace vexa::game::race::testing
{
namespace
{
using logic::RaceTime;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The Race context's state controller, with the race start and race end written to `fired`.
class StateEventsTest : public RaceFixture
{
protected:
    void SetUp() override
    {
        StartMain();
        StartRace();
        state = Race().Get<logic::IStateAnimationController>();
        ASSERT_NE(state, nullptr);
        state->Init();
        connections.push_back(
            Race().Get<logic::RaceStartSignal>()->AddListener([this] { fired.push_back("start"); }));
        connections.push_back(
            Race().Get<logic::EndRaceSignal>()->AddListener([this](const logic::RaceEndStateVo& end) {
                fired.push_back("end, winner " + std::to_string(end.winner_car_id));
            }));
    }

    void Start(double stamp)
    {
        logic::RaceStartStateVo start;
        start.stamp = stamp;
        state->HandleCarStateAnimationData(start);
    }
    void End(double stamp, std::int32_t winner)
    {
        logic::RaceEndStateVo end;
        end.stamp = stamp;
        end.winner_car_id = winner;
        state->HandleCarStateAnimationData(end);
    }
    // One frame of the race loop at race time `time`.
    void At(float time)
    {
        RaceTime::RunningTime = time;
        state->Update();
    }
    // Hands over what has fired and leaves the list empty, so each check sees just the signals
    // since the last call.
    std::vector<std::string> TakeFired() { return std::exchange(fired, {}); }

    std::shared_ptr<logic::IStateAnimationController> state;
    std::vector<std::string> fired;
};

TEST_F(StateEventsTest, AStateEventIsTakenInOneFrameAndFiresInTheFirstLaterFrameItsStampIsDue)
{
    struct Case
    {
        double Stamp;
        std::vector<float> Frames;
        std::size_t FiresInFrame;  // index into Frames
    };
    const std::vector<Case> cases{
        {3.0, {1.0f, 2.0f, 2.99f, 3.0f, 4.0f}, 3},
        {3.0, {5.0f, 5.1f}, 1},        // already due when taken: fires in the next frame
        {2.1, {2.0f, 2.1f, 2.2f}, 2},  // 2.1f lies below 2.1
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.Stamp);
        // No reset is needed between cases: the event of each case has fired by its last frame, so
        // nothing is left over even though the clock steps back from 5.1 to 2.0.
        Start(item.Stamp);
        for (std::size_t frame = 0; frame < item.Frames.size(); ++frame)
        {
            SCOPED_TRACE(item.Frames[frame]);
            At(item.Frames[frame]);
            if (frame == item.FiresInFrame)
                EXPECT_THAT(TakeFired(), ElementsAre("start"));
            else
                EXPECT_THAT(TakeFired(), IsEmpty());
        }
    }
}

TEST_F(StateEventsTest, TwoDueStateEventsAreTakenAndFiredOnAlternateFrames)
{
    Start(1.0);
    End(2.0, 1);
    std::vector<std::vector<std::string>> frames;
    // Taking and firing do not share a frame: 10 takes the start, 11 fires it, 12 takes the end,
    // 13 fires it and 14 finds nothing left.
    for (int frame = 0; frame < 5; ++frame)
    {
        At(10.0f + static_cast<float>(frame));
        frames.push_back(TakeFired());
    }
    EXPECT_THAT(frames, ElementsAre(IsEmpty(), ElementsAre("start"), IsEmpty(), ElementsAre("end, winner 1"),
                                    IsEmpty()));
}

TEST_F(StateEventsTest, AResetEmptiesTheQueueButTheTakenEventStillFires)
{
    End(5.0, 0);
    Start(6.0);
    At(1.0f);  // takes the end
    state->Reset();
    At(5.0f);
    EXPECT_THAT(TakeFired(), ElementsAre("end, winner 0"));
    // Two frames past the start's stamp of 6.0, because a start still in the queue would need one
    // to be taken and another to fire.
    At(7.0f);
    At(8.0f);
    EXPECT_THAT(TakeFired(), IsEmpty());
}

}  // namespace
}  // namespace vexa::game::race::testing
