#pragma once

#include <string>

#include "testserver/TestServer.h"

namespace vexa::testserver
{

// Checks that an API request looks the way the game client must send it: a POST with a JSON content type,
// the "OS" and "version" headers, and the body {"body": null or {"params": {...}}, "meta":
// {"clientVersion"}}.
class EnvelopeValidator
{
public:
    // The reason the request is malformed, or an empty text when it is well formed.
    static std::string Problem(const RecordedRequest& request);
};

}  // namespace vexa::testserver
