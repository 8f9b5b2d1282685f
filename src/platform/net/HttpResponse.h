#pragma once

#include <cstddef>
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
    ReplyTooLarge,     // The reply body was longer than the limit; the rest of it was not read.
    Other,
};

std::string_view ToString(HttpError error);

// Bytes of spare capacity after the end of every delivered reply body, so that a JSON parser reading in
// wide blocks may run past the last byte without copying the body first (simdjson needs 64).
inline constexpr std::size_t ReplyBodyPadding = 64;

// The outcome of one request. Status and Body are set only when Error is None. Body, as the completion
// receives it, then has at least ReplyBodyPadding bytes of capacity() beyond its size(): read it in place,
// since a copy of the string need not keep the padding.
struct HttpResponse
{
    long Status = 0;
    std::string Body;
    HttpError Error = HttpError::None;
    std::string ErrorText;
};

}  // namespace vexa::platform
