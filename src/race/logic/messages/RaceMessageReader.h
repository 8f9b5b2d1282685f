#pragma once

#include "data/socket/SocketFrame.h"
#include "race/logic/messages/AnimationTimeVos.h"
#include "race/logic/messages/CarStatsVos.h"
#include "race/logic/messages/RaceStateVos.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

namespace vexa::game::race::logic
{

// Reads the race's server frames, as the socket decoded them within its limits, into their messages, and
// refuses a message that reads but that the race cannot take: a car id in any member (the car a message
// is about, a car's timeline, a projectile's owner, the winner, an effect's initiator) that is not one of
// the race's cars, a negative power-up slot, an emoticon outside the emoticons, a tutorial step beyond int,
// or a number beyond what the race's single-precision clock and playback hold. Use one reader per owner.
class RaceMessageReader
{
public:
    // Far above any race time, section index, energy or duration, far below where the single-precision sums
    // of the race clock and the playback overflow.
    static constexpr double MaxMagnitude = 1e9;

    RaceMessageReader() = default;
    RaceMessageReader(const RaceMessageReader&) = delete;
    RaceMessageReader& operator=(const RaceMessageReader&) = delete;

    // The race's cars are the car ids 0 to `count` - 1; before it is set there are none.
    void SetCarCount(std::int32_t count) { _carCount = count; }
    std::int32_t CarCount() const { return _carCount; }

    // False, with Error() saying why, when the frame does not read as T or holds what the race cannot take.
    template <typename T>
    bool Read(const SocketFrame& frame, T& message)
    {
        if (!frame.Read(message, _error)) return false;
        return Check(message);
    }

    // Reads a timed car event into the class of the frame's type, as Read does; false also for a type that
    // is no timed car event.
    bool ReadStatsEvent(const SocketFrame& frame, StatsEvent& event);

    const std::string& Error() const { return _error; }

private:
    // Finds the first number member beyond MaxMagnitude; members are visited in wire order, one element each.
    struct MagnitudeCheck
    {
        template <typename... T>
        void operator()(const T&... members)
        {
            (Visit(members), ...);
        }
        template <typename T>
        void Visit(const T& member)
        {
            if (Failed) return;
            if constexpr (std::is_same_v<T, double>) Failed = !(std::abs(member) <= MaxMagnitude);
            if (!Failed) ++Element;
        }

        std::size_t Element = 0;
        bool Failed = false;
    };

    template <typename T>
    bool Check(T& message)
    {
        _error.clear();
        MagnitudeCheck magnitudes;
        message.VisitMembers(magnitudes);
        if (magnitudes.Failed) return FailBeyondRange(magnitudes.Element);
        if constexpr (std::is_base_of_v<CarStatsVo, T>)
            if (!CheckCar("car_id", message.car_id)) return false;
        if constexpr (std::is_same_v<T, AnimationTimeCarVo>)
            if (!CheckCar("id", message.id)) return false;
        if constexpr (std::is_same_v<T, AnimationObjectVo>)
            if (!CheckCar("car_id", message.car_id)) return false;
        if constexpr (std::is_same_v<T, RaceEndStateVo>)
            if (!CheckCar("winner_car_id", message.winner_car_id)) return false;
        if constexpr (std::is_same_v<T, PowerUpEffectStatsVo>)
            if (!CheckCar("initiator_car_id", message.initiator_car_id)) return false;
        if constexpr (std::is_same_v<T, PowerUpSlotStatsVo>)
            if (message.slot < 0)
                return Fail("power-up slot " + std::to_string(message.slot) + " does not exist");
        if constexpr (std::is_same_v<T, EmoticonStatsVo>)
            if (message.id < 0 || message.id >= EmoticonStatsVo::EmoticonCount)
                return Fail("emoticon " + std::to_string(message.id) + " is not one of the " +
                            std::to_string(EmoticonStatsVo::EmoticonCount) + " emoticons");
        if constexpr (std::is_same_v<T, TutorialStateVo>)
            if (!CheckTutorialStep(message.TutorialStep())) return false;
        return true;
    }
    template <typename T>
    bool ReadInto(const SocketFrame& frame, StatsEvent& event)
    {
        T message;
        if (!Read(frame, message)) return false;
        event = std::move(message);
        return true;
    }
    bool CheckCar(const char* member, std::int32_t carId);
    bool CheckTutorialStep(std::int64_t step);
    bool FailBeyondRange(std::size_t element);
    bool Fail(std::string reason);

    std::int32_t _carCount = 0;
    std::string _error;
};

}  // namespace vexa::game::race::logic
