/*
 * Logs a request, hands it to the inner transport and swaps the caller's completion for one that
 * logs the outcome before calling the original. Post also looks into the body to tell which kind
 * of login is made, while Get has no body to look at. Request ids come back from the inner
 * transport unchanged, so an id obtained here can be passed straight to its Abort.
 */
#include "runner/LoggingHttpClient.h"

#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <string_view>

namespace vexa::runner
{
namespace
{
// Which identity a login presents, by the parameter's name; the value is a secret and never logged.
void NarrateLogin(std::string_view url, const std::string& body)
{
    constexpr std::string_view LoginPath = "/account/init/";
    // The length check comes first because the unsigned subtraction would wrap for an address
    // shorter than the path. Only an address ending in the path matches, so one with a query after
    // it is passed over.
    if (url.size() < LoginPath.size() || url.substr(url.size() - LoginPath.size()) != LoginPath) return;
    // With exceptions turned off, a malformed body gives a discarded value, which fails the
    // is_object test below instead of throwing into Post.
    const auto envelope = nlohmann::json::parse(body, nullptr, false);
    if (!envelope.is_object() || !envelope.contains("body") || !envelope["body"].is_object()) return;
    const auto& params = envelope["body"].value("params", nlohmann::json::object());
    // The token is tested first, so a login that carries both is reported as a token login.
    if (params.contains("login_token"))
        vexa::platform::Log::Info("login    with the stored login token");
    else if (params.contains("device_id"))
        vexa::platform::Log::Info("login    with the device id");
}
// The completion, after a line with the outcome and how long it took.
vexa::platform::IHttpClient::Completion Narrated(const std::string& url,
                                                 vexa::platform::IHttpClient::Completion onDone)
{
    using Clock = std::chrono::steady_clock;
    // The clock starts when the completion is wrapped, just before the inner call, so the time
    // covers the whole request.
    return [url, started = Clock::now(),
            onDone = std::move(onDone)](const vexa::platform::HttpResponse& response) {
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started);
        if (response.Error == vexa::platform::HttpError::None)
            vexa::platform::Log::Info("response {} {} ({} ms)", response.Status, url, took.count());
        else
            vexa::platform::Log::Info("response failed {}: {} ({} ms)", url, response.ErrorText,
                                      took.count());
        // A caller may pass an empty completion; the outcome is still logged.
        if (onDone) onDone(response);
    };
}
}  // namespace

LoggingHttpClient::LoggingHttpClient(std::shared_ptr<vexa::platform::IHttpClient> inner)
    : _inner(std::move(inner))
{
}

vexa::platform::RequestId LoggingHttpClient::Post(std::string url, std::string body,
                                                  vexa::platform::HttpHeaders headers, Completion onDone)
{
    vexa::platform::Log::Info("request  POST {}", url);
    NarrateLogin(url, body);
    // The address is copied, not moved: the order in which arguments are evaluated is not fixed,
    // and Narrated still needs it.
    return _inner->Post(url, std::move(body), std::move(headers), Narrated(url, std::move(onDone)));
}

vexa::platform::RequestId LoggingHttpClient::Get(std::string url, vexa::platform::HttpHeaders headers,
                                                 Completion onDone)
{
    vexa::platform::Log::Info("request  GET {}", url);
    return _inner->Get(url, std::move(headers), Narrated(url, std::move(onDone)));
}

}  // namespace vexa::runner
