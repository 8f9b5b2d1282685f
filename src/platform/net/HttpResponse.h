#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vexa::platform
{

using RequestId = std::uint64_t;
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

enum class HttpError
{
    None,              // A complete reply arrived, whatever its status.
    Timeout,           // The connect or request time-out ran out.
    ConnectionFailed,  // No connection, or it broke before the reply was complete.
    TlsFailed,         // The handshake failed or the peer's certificate was not trusted.
    Aborted,           // Abort or AbortAll was called first.
    Other,
};

std::string_view ToString(HttpError error);

// The outcome of one request. Status and Body are set only when Error is None.
struct HttpResponse
{
    long Status = 0;
    std::string Body;
    HttpError Error = HttpError::None;
    std::string ErrorText;
};

}  // namespace vexa::platform
