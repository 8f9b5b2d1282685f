#pragma once

#include "data/rows/EntityList.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vexa::game
{

// The parameters of one call, written in the order the command adds them: null for a call without
// parameters (the envelope's body is then null), otherwise an object (possibly empty).
using CallParameters = nlohmann::ordered_json;
// The payload rows of a successful reply.
using CallCompleted = std::function<void(const EntityList&)>;
// The payload rows of a refused call, an empty list for a failed request, or null when the request was
// never sent.
using CallFailed = std::function<void(const EntityList*)>;

// The client of the game API.
class IRemoteService
{
public:
    virtual ~IRemoteService() = default;

    // The API host used for every address built from now on.
    virtual const std::string& Host() const = 0;
    // Takes a plain host name or address with an optional port; anything else is refused (false, logged)
    // and the current host stays.
    virtual bool SetHost(std::string_view host) = 0;
    // Posts the envelope and returns the request id, or -1 when the request could not be sent (then
    // onCallFailed has already run with no list). Otherwise exactly one callback runs later, or none when a
    // restart, maintenance or outdated-client signal takes over.
    virtual std::int32_t Call(std::string_view command, CallCompleted onCallComplete, CallFailed onCallFailed,
                              const CallParameters& data) = 0;
    // Fails every awaited request at once (each failure callback gets an empty list) and forgets them.
    virtual void AbortAll() = 0;
};

}  // namespace vexa::game
