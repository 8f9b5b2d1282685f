/*
 * Records HTTP requests without doing any network work. Post and Get append to two parallel lists,
 * and aborts only set a mark. A request finishes when Complete or DeliverAborted is called, and
 * its completion then runs on the spot, inside that call.
 */
#include "platform/net/FakeHttpClient.h"

#include <algorithm>

namespace vexa::platform
{

RequestId FakeHttpClient::Post(std::string url, std::string body, HttpHeaders headers, Completion onDone)
{
    // Ids are list positions plus one, so request 3 sits at index 2 of both lists; the two must
    // grow together.
    const RequestId id = _requests.size() + 1;
    _requests.push_back({id, std::move(url), std::move(body), std::move(headers), false, false});
    _completions.push_back(std::move(onDone));
    return id;
}

RequestId FakeHttpClient::Get(std::string url, HttpHeaders headers, Completion onDone)
{
    const RequestId id = Post(std::move(url), {}, std::move(headers), std::move(onDone));
    _requests.back().IsGet = true;
    return id;
}

void FakeHttpClient::Abort(RequestId id)
{
    PostedRequest* request = Find(id);
    if (request != nullptr && !request->Finished) request->AbortRequested = true;
}

void FakeHttpClient::AbortAll()
{
    for (PostedRequest& request : _requests)
        if (!request.Finished) request.AbortRequested = true;
}

void FakeHttpClient::ClearCookies() { ++_clearCookiesCount; }

std::size_t FakeHttpClient::PendingCount() const
{
    return static_cast<std::size_t>(std::count_if(_requests.begin(), _requests.end(),
                                                  [](const PostedRequest& r) { return !r.Finished; }));
}

std::optional<RequestId> FakeHttpClient::OldestPending() const
{
    const auto found =
        std::find_if(_requests.begin(), _requests.end(), [](const PostedRequest& r) { return !r.Finished; });
    if (found == _requests.end()) return std::nullopt;
    return found->Id;
}

bool FakeHttpClient::Complete(RequestId id, HttpResponse response)
{
    PostedRequest* request = Find(id);
    if (request == nullptr || request->Finished) return false;
    // Set before the completion runs, so completing the same id again from inside it returns
    // false.
    request->Finished = true;
    // An abort asked for earlier overrides whatever outcome the caller supplied.
    if (request->AbortRequested) response = HttpResponse{0, {}, HttpError::Aborted, "aborted"};
    response.Body.reserve(response.Body.size() + ReplyBodyPadding);
    // Taken out first: the completion may post again, which grows the lists.
    Completion onDone = std::move(_completions[id - 1]);
    if (onDone) onDone(response);
    return true;
}

std::size_t FakeHttpClient::DeliverAborted()
{
    std::vector<RequestId> owed;
    // The ids are gathered first because Complete runs completions that may post, and growing
    // _requests would break this loop.
    for (const PostedRequest& request : _requests)
        if (request.AbortRequested && !request.Finished) owed.push_back(request.Id);
    for (const RequestId id : owed) Complete(id, {});
    return owed.size();
}

FakeHttpClient::PostedRequest* FakeHttpClient::Find(RequestId id)
{
    if (id == 0 || id > _requests.size()) return nullptr;
    return &_requests[id - 1];
}

}  // namespace vexa::platform
