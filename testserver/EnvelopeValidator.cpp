/*
 * Judges whether a recorded API request has the form the game client must send, working from the
 * method and headers inwards to the JSON body. Problem runs its checks in a fixed order and
 * returns the text for the first one that fails, so a request with several faults reports just
 * one. No state is kept between calls and the request is left unchanged.
 */
#include "testserver/EnvelopeValidator.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace vexa::testserver
{

namespace
{

bool EqualsIgnoringCase(std::string_view left, std::string_view right)
{
    // The sizes are compared first because std::equal takes its length from `left` and would read
    // past the end of a shorter `right`.
    return left.size() == right.size() &&
           std::equal(left.begin(), left.end(), right.begin(), [](char a, char b) {
               // Without the cast a byte above 0x7f could reach std::tolower as a negative number,
               // which is undefined behaviour.
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// Header names are case-insensitive on the wire, so look them up that way.
std::optional<std::string> FindHeader(const RecordedRequest& request, std::string_view name)
{
    for (const auto& [key, value] : request.headers)
    {
        if (EqualsIgnoringCase(key, name))
        {
            return value;
        }
    }
    return std::nullopt;
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
    {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
    {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

std::string EnvelopeValidator::Problem(const RecordedRequest& request)
{
    if (request.method != "POST")
    {
        return "the game API takes POST only";
    }
    // Without a semicolon find gives npos and substr keeps the whole value. "Application/JSON ;
    // charset=utf-8" is cut to "Application/JSON ", trimmed, and accepted.
    const std::optional<std::string> contentType = FindHeader(request, "Content-Type");
    // Parameters such as "; charset=utf-8" do not change the media type.
    if (!contentType ||
        !EqualsIgnoringCase(Trim(std::string_view(*contentType).substr(0, contentType->find(';'))),
                            "application/json"))
    {
        return "the content type must be application/json";
    }
    for (const char* name : {"OS", "version"})
    {
        const std::optional<std::string> value = FindHeader(request, name);
        if (!value || Trim(*value).empty())
        {
            return std::string("missing header ") + name;
        }
    }

    // With exceptions off, a parse failure comes back as a discarded value. The ordered type keeps
    // the members as they were sent, which the check of "body" before "meta" needs.
    const nlohmann::ordered_json envelope = nlohmann::ordered_json::parse(request.body, nullptr, false);
    if (envelope.is_discarded() || !envelope.is_object())
    {
        return "the body is not a JSON object";
    }
    // The size test comes first, so that the first member and its successor exist when their keys
    // are read.
    if (envelope.size() != 2 || envelope.begin().key() != "body" ||
        std::next(envelope.begin()).key() != "meta")
    {
        return "the envelope holds exactly \"body\" then \"meta\"";
    }
    const nlohmann::ordered_json& body = envelope.at("body");
    if (!body.is_null() &&
        !(body.is_object() && body.size() == 1 && body.contains("params") && body.at("params").is_object()))
    {
        return "\"body\" must be null or {\"params\": {...}}";
    }
    const nlohmann::ordered_json& meta = envelope.at("meta");
    if (!meta.is_object() || meta.size() != 1 || !meta.contains("clientVersion") ||
        !meta.at("clientVersion").is_string())
    {
        return "\"meta\" must be {\"clientVersion\": text}";
    }
    return {};
}

}  // namespace vexa::testserver
