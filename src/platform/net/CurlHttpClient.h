#pragma once

#include <cstddef>
#include <memory>

#include "platform/core/IMainThreadDispatcher.h"
#include "platform/net/IHttpClient.h"
#include "platform/net/NetSettings.h"

namespace vexa::platform
{

// IHttpClient over libcurl's multi interface. One worker thread owns every curl handle and runs all
// transfers; requests are queued to it and completions come back through the dispatcher, which must outlive
// the client. Connections are kept alive and reused, at most MaxConnectionsPerHost per host; a request whose
// reused connection dies unanswered fails rather than going out again, and a reply is read no further than
// MaxReplyBytes.
class CurlHttpClient final : public IHttpClient
{
public:
    CurlHttpClient(IMainThreadDispatcher& dispatcher, NetSettings settings);
    // Stops the worker; completions not yet run are dropped, none is called afterwards.
    ~CurlHttpClient() override;

    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    RequestId Post(std::string url, std::string body, HttpHeaders headers, Completion onDone) override;
    RequestId Get(std::string url, HttpHeaders headers, Completion onDone) override;
    void Abort(RequestId id) override;
    void AbortAll() override;
    void ClearCookies() override;

    // Connections opened so far by finished requests; fewer than the requests when connections are reused.
    std::size_t ConnectionsOpened() const;

private:
    class Registry;
    class Worker;

    IMainThreadDispatcher& _dispatcher;
    std::shared_ptr<Registry> _registry;
    std::unique_ptr<Worker> _worker;
};

}  // namespace vexa::platform
