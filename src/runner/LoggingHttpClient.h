#pragma once

#include "platform/net/IHttpClient.h"

#include <memory>

namespace vexa::runner
{

// Wraps the client's HTTPS transport so that the run log shows every request and its outcome. Only the
// address and the status are written, never a body or a header: they carry the login token.
class LoggingHttpClient final : public vexa::platform::IHttpClient
{
public:
    explicit LoggingHttpClient(std::shared_ptr<vexa::platform::IHttpClient> inner);

    vexa::platform::RequestId Post(std::string url, std::string body, vexa::platform::HttpHeaders headers,
                                   Completion onDone) override;
    vexa::platform::RequestId Get(std::string url, vexa::platform::HttpHeaders headers,
                                  Completion onDone) override;
    void Abort(vexa::platform::RequestId id) override { _inner->Abort(id); }
    void AbortAll() override { _inner->AbortAll(); }
    void ClearCookies() override { _inner->ClearCookies(); }

private:
    std::shared_ptr<vexa::platform::IHttpClient> _inner;
};

}  // namespace vexa::runner
