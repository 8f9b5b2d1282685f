#pragma once

#include <functional>
#include <memory>

namespace vexa::platform
{

class IMainThreadDispatcher;

// How a stand-in hands an outcome to the game. With a dispatcher the outcome runs at the start of the next
// frame, as an SDK's answer would, so the caller never hears it inside its own request; without one it
// runs at once, which keeps tests step by step. Work still queued when the stand-in is destroyed is dropped.
class StandInDelivery
{
public:
    explicit StandInDelivery(IMainThreadDispatcher* dispatcher = nullptr);
    StandInDelivery(const StandInDelivery&) = delete;
    StandInDelivery& operator=(const StandInDelivery&) = delete;

    void Deliver(std::function<void()> work);

private:
    IMainThreadDispatcher* _dispatcher;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace vexa::platform
