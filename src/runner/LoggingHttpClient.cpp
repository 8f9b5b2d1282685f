#include "runner/LoggingHttpClient.h"

#include "platform/core/Log.h"

#include <chrono>

namespace vexa::runner
{

LoggingHttpClient::LoggingHttpClient(std::shared_ptr<vexa::platform::IHttpClient> inner)
    : _inner(std::move(inner))
{
}

vexa::platform::RequestId LoggingHttpClient::Post(std::string url, std::string body,
                                                  vexa::platform::HttpHeaders headers, Completion onDone)
{
    using Clock = std::chrono::steady_clock;
    const auto started = Clock::now();
    vexa::platform::Log::Info("request  POST {}", url);
    return _inner->Post(
        url, std::move(body), std::move(headers),
        [url, started, onDone = std::move(onDone)](const vexa::platform::HttpResponse& response) {
            const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started);
            if (response.Error == vexa::platform::HttpError::None)
                vexa::platform::Log::Info("response {} {} ({} ms)", response.Status, url, took.count());
            else
                vexa::platform::Log::Info("response failed {}: {} ({} ms)", url, response.ErrorText,
                                          took.count());
            if (onDone) onDone(response);
        });
}

}  // namespace vexa::runner
