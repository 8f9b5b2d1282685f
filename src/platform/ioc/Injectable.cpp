/*
 * Members register with their owner as they are constructed, and AssignPayload walks the payload
 * members in that order, matching values by exact type.
 */
#include "platform/ioc/Injectable.h"

#include "platform/core/Log.h"

namespace vexa::platform
{

InjectionPoint::InjectionPoint(Injectable* owner, BindingName name)
    : _name(std::move(name))
{
    owner->_injectionPoints.push_back(this);
}

PayloadPoint::PayloadPoint(Injectable* owner) { owner->_payloadPoints.push_back(this); }

bool Injectable::AssignPayload(const std::vector<PayloadValue>& payload)
{
    bool complete = true;
    // Each value is used once: given ints 3 and 5, the first int member gets 3 and the second 5.
    std::vector<bool> taken(payload.size(), false);
    for (PayloadPoint* point : _payloadPoints)
    {
        bool found = false;
        for (std::size_t i = 0; i < payload.size(); ++i)
        {
            if (taken[i] || payload[i].type != point->Type()) continue;
            taken[i] = true;
            point->Assign(payload[i].value);
            found = true;
            break;
        }
        if (!found)
        {
            // The loop goes on, so each unmatched member is logged and the others are still
            // filled.
            Log::Error("ioc: the dispatch carries no {} for this command", point->TypeText());
            complete = false;
        }
    }
    return complete;
}

}  // namespace vexa::platform
