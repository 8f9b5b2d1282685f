#pragma once

#include <deque>
#include <optional>

#include "platform/device/INativeAlert.h"
#include "platform/device/StandInDelivery.h"

namespace vexa::platform
{

// Native alerts played by a test. Alerts queue up and the oldest waits for `ResolvePendingAlert`, unless an
// automatic choice is set; a choice outside the alert's buttons counts as dismissed.
class NativeAlertStandIn final : public INativeAlert
{
public:
    explicit NativeAlertStandIn(IMainThreadDispatcher* dispatcher = nullptr)
        : _delivery(dispatcher)
    {
    }

    void Show(const NativeAlertRequest& request, std::function<void(int chosenIndex)> onClosed) override;

    void SetAutomaticChoice(std::optional<int> index) { _automaticChoice = index; }
    bool HasPendingAlert() const { return !_pending.empty(); }
    // The oldest alert still open.
    const NativeAlertRequest* PendingAlert() const
    {
        return _pending.empty() ? nullptr : &_pending.front().Request;
    }
    bool ResolvePendingAlert(int chosenIndex);

    const std::vector<NativeAlertRequest>& Shown() const { return _shown; }

private:
    struct Pending
    {
        NativeAlertRequest Request;
        std::function<void(int)> OnClosed;
    };

    StandInDelivery _delivery;
    std::deque<Pending> _pending;
    std::optional<int> _automaticChoice;
    std::vector<NativeAlertRequest> _shown;
};

}  // namespace vexa::platform
