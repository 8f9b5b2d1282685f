#include "platform/device/ShareSheetStandIn.h"

namespace vexa::platform
{

void ShareSheetStandIn::Share(const ShareContent& content, std::function<void(ShareResult)> onCompleted)
{
    _shared.push_back(content);
    // The platform shows one sheet at a time; a second one closes the first as cancelled.
    ResolvePendingShare(ShareResult::Cancelled);
    _pending = onCompleted ? std::move(onCompleted) : [](ShareResult) {};
    if (_automaticResult) ResolvePendingShare(*_automaticResult);
}

bool ShareSheetStandIn::ResolvePendingShare(ShareResult result)
{
    if (!_pending) return false;
    auto onCompleted = std::move(_pending);
    _pending = nullptr;
    _delivery.Deliver([onCompleted = std::move(onCompleted), result] { onCompleted(result); });
    return true;
}

}  // namespace vexa::platform
