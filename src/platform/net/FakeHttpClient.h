#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/net/IHttpClient.h"

namespace vexa::platform
{

// In-process IHttpClient for unit tests: records every post and get (as requests without a body) and
// completes it when the test says so. Completions run inside Complete or DeliverAborted, which stand for the
// frame that drains the dispatcher; like the real client, Post and Abort never call a completion themselves.
class FakeHttpClient final : public IHttpClient
{
public:
    struct PostedRequest
    {
        RequestId Id = 0;
        std::string Url;
        std::string Body;
        HttpHeaders Headers;
        bool AbortRequested = false;
        bool Finished = false;
        bool IsGet = false;
    };

    RequestId Post(std::string url, std::string body, HttpHeaders headers, Completion onDone) override;
    RequestId Get(std::string url, HttpHeaders headers, Completion onDone) override;
    void Abort(RequestId id) override;
    void AbortAll() override;
    void ClearCookies() override;

    // Every post so far, in order.
    const std::vector<PostedRequest>& Requests() const { return _requests; }
    std::size_t PendingCount() const;
    // The oldest request that has not finished, if any.
    std::optional<RequestId> OldestPending() const;
    std::size_t ClearCookiesCount() const { return _clearCookiesCount; }

    // Runs the completion of a request not yet finished and returns true. A request whose abort was asked
    // reports HttpError::Aborted instead of the given response, as the real client does. The body is
    // delivered with the padding of the contract.
    bool Complete(RequestId id, HttpResponse response);
    // Runs the aborted completions still owed; returns how many ran.
    std::size_t DeliverAborted();

private:
    PostedRequest* Find(RequestId id);

    std::vector<PostedRequest> _requests;
    std::vector<Completion> _completions;
    std::size_t _clearCookiesCount = 0;
};

}  // namespace vexa::platform
