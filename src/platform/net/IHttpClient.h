#pragma once

#include <functional>
#include <string>

#include "platform/net/HttpResponse.h"

namespace vexa::platform
{

// Sends HTTPS POSTs (and plain GETs of downloads) off the main thread. Every Post or Get ends in exactly one
// call of its completion, on the main thread and never inside Post, Get or Abort; only destroying the client
// drops completions not yet run. The reply body handed to the completion has ReplyBodyPadding bytes of spare
// capacity past its end, so that it can be parsed in place; a body over the client's limit ends the request
// as HttpError::ReplyTooLarge instead.
class IHttpClient
{
public:
    using Completion = std::function<void(const HttpResponse&)>;

    virtual ~IHttpClient() = default;

    // Sends the body as given, with the headers in the given order. No retries: a request reaches the server
    // at most once, and a connection that dies before any answer ends it as HttpError::ConnectionFailed.
    virtual RequestId Post(std::string url, std::string body, HttpHeaders headers, Completion onDone) = 0;
    // Fetches a download (a picture), under the same rules and limits as Post.
    virtual RequestId Get(std::string url, HttpHeaders headers, Completion onDone) = 0;
    // The completion of a request still awaiting one reports HttpError::Aborted, even when its reply had
    // already arrived; for a finished or unknown id nothing happens.
    virtual void Abort(RequestId id) = 0;
    virtual void AbortAll() = 0;
    // Forgets every cookie the server has set; requests posted afterwards send none.
    virtual void ClearCookies() = 0;
};

}  // namespace vexa::platform
