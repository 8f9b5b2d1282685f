/*
 * Tells whether a callback's owner still lives, asking the object handle first and the weak
 * pointer second.
 */
#include "framework/views/OwnerLife.h"

#include "platform/core/Log.h"

namespace vexa::game
{

OwnerLife::Hold OwnerLife::Lock() const
{
    Hold hold;
    if (!_object.IsMissing())
        hold._alive = true;
    else if (std::shared_ptr<const void> shared = _shared.lock())
    {
        // The hold takes the strong reference, so the owner survives a callback that drops the
        // last other one.
        hold._keep = std::move(shared);
        hold._alive = true;
    }
    return hold;
}

void OwnerLife::ReportUnowned(std::string_view owner)
{
    vexa::platform::Log::Error("a late callback of {} never runs: its owner is not shared-owned", owner);
}

}  // namespace vexa::game
