#include "platform/device/StandInDelivery.h"

#include "platform/core/IMainThreadDispatcher.h"

namespace vexa::platform
{

StandInDelivery::StandInDelivery(IMainThreadDispatcher* dispatcher)
    : _dispatcher(dispatcher)
{
}

void StandInDelivery::Deliver(std::function<void()> work)
{
    if (!work) return;
    if (_dispatcher == nullptr)
    {
        work();
        return;
    }
    _dispatcher->Post([alive = std::weak_ptr<int>(_alive), work = std::move(work)] {
        if (alive.lock()) work();
    });
}

}  // namespace vexa::platform
