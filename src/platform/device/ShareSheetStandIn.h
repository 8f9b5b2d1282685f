#pragma once

#include <optional>
#include <vector>

#include "platform/device/IShareSheet.h"
#include "platform/device/StandInDelivery.h"

namespace vexa::platform
{

// The share sheet played by a test: open until `ResolvePendingShare`, unless an automatic result is set.
class ShareSheetStandIn final : public IShareSheet
{
public:
    explicit ShareSheetStandIn(IMainThreadDispatcher* dispatcher = nullptr)
        : _delivery(dispatcher)
    {
    }

    void Share(const ShareContent& content, std::function<void(ShareResult)> onCompleted) override;

    void SetAutomaticResult(std::optional<ShareResult> result) { _automaticResult = result; }
    bool HasPendingShare() const { return static_cast<bool>(_pending); }
    bool ResolvePendingShare(ShareResult result);

    const std::vector<ShareContent>& Shared() const { return _shared; }

private:
    StandInDelivery _delivery;
    std::function<void(ShareResult)> _pending;
    std::optional<ShareResult> _automaticResult;
    std::vector<ShareContent> _shared;
};

}  // namespace vexa::platform
