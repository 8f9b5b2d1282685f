#include "platform/device/NativeAlertStandIn.h"

namespace vexa::platform
{

void NativeAlertStandIn::Show(const NativeAlertRequest& request,
                              std::function<void(int chosenIndex)> onClosed)
{
    _shown.push_back(request);
    _pending.push_back({request, onClosed ? std::move(onClosed) : [](int) {}});
    if (_automaticChoice) ResolvePendingAlert(*_automaticChoice);
}

bool NativeAlertStandIn::ResolvePendingAlert(int chosenIndex)
{
    if (_pending.empty()) return false;
    Pending alert = std::move(_pending.front());
    _pending.pop_front();
    const bool isButton =
        chosenIndex >= 0 && static_cast<std::size_t>(chosenIndex) < alert.Request.Buttons.size();
    const int index = isButton ? chosenIndex : Dismissed;
    _delivery.Deliver([onClosed = std::move(alert.OnClosed), index] { onClosed(index); });
    return true;
}

}  // namespace vexa::platform
