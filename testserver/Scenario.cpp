/*
 * Turns a JSON scenario into the answers the test server plays back: HTTP replies, queued
 * notifications, socket frames, races and pictures. FromJson reads one top-level member after
 * another, and the first part that does not fit ends the load with an exception, so a caller gets
 * a complete Scenario or none. Socket frames have to be read before races, because every race
 * starts with a copy of them. Afterwards const lookups serve the parsed data; ReplyFor, FramesFor
 * and RaceCars clamp an index past the end to the last entry.
 */
#include "testserver/Scenario.h"

#include "testserver/RaceStream.h"

#include "testserver/ScenarioChecks.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <stdexcept>

namespace vexa::testserver
{

namespace
{

using Json = nlohmann::ordered_json;

// Paths other than "/gateway" get the default fallback: status 200, success true and empty table
// maps. "${host}" stays literal in the parsed scenario and is filled in by ServerCore while
// answering, so the host can still change after loading.
constexpr const char* DefaultScenarioText = R"({
  "replies": {
    "/gateway": [
      { "payload": { "Gateway": [ { "id": 1, "host": "${host}" } ] } }
    ]
  }
})";

using checks::Reject;
using checks::RequireKnownMembers;
using checks::RequireObject;

// An absent delay means none. Unsigned values beyond the signed 64-bit range turn negative when
// read as signed and fail the same check as -1; the upper limit comes to 86,400,000 ms.
std::chrono::milliseconds ReadDelay(const Json& object, const std::string& where)
{
    if (!object.contains("delayMs"))
    {
        return std::chrono::milliseconds{0};
    }
    const Json& delay = object.at("delayMs");
    if (!delay.is_number_integer() || delay.get<std::int64_t>() < 0 ||
        delay.get<std::int64_t>() > std::int64_t{24} * 3600 * 1000)
    {
        Reject(where + ".delayMs", "must be a whole number of milliseconds between 0 and one day");
    }
    return std::chrono::milliseconds{delay.get<std::int64_t>()};
}

// null in the scenario leaves the member out of the reply; an absent member keeps its default.
Json ReadTablesOrNull(const Json& reply, const char* key, const std::string& where)
{
    if (!reply.contains(key))
    {
        return Json::object();
    }
    const Json& value = reply.at(key);
    return value.is_null() ? Json() : Scenario::NormaliseTables(value, where + "." + key);
}

// Members left out keep the defaults of ScenarioReply, so an empty object is a valid reply.
// RequireObject has to come first, since the member check walks the keys of an object.
ScenarioReply ReadReply(const Json& reply, const std::string& where)
{
    RequireObject(reply, where);
    RequireKnownMembers(
        reply, {"status", "success", "meta", "payload", "notification", "body", "delayMs", "fault"}, where);
    ScenarioReply result;
    if (reply.contains("status"))
    {
        const Json& status = reply.at("status");
        if (!status.is_number_integer() || status.get<std::int64_t>() < 100 ||
            status.get<std::int64_t>() > 599)
        {
            Reject(where + ".status", "must be an HTTP status between 100 and 599");
        }
        result.Status = status.get<int>();
    }
    if (reply.contains("success"))
    {
        result.Success = reply.at("success");
    }
    if (reply.contains("meta"))
    {
        const Json& meta = reply.at("meta");
        // Null leaves meta out of the reply. Anything else must be an object, because BuildReply
        // merges it with update(), which throws for other types.
        if (!meta.is_null())
        {
            RequireObject(meta, where + ".meta");
        }
        result.Meta = meta;
    }
    result.Payload = ReadTablesOrNull(reply, "payload", where);
    result.Notification = ReadTablesOrNull(reply, "notification", where);
    if (reply.contains("body"))
    {
        result.Body = reply.at("body");
    }
    result.Delay = ReadDelay(reply, where);
    if (reply.contains("fault"))
    {
        if (reply.at("fault") != "drop")
        {
            Reject(where + ".fault", "the only fault is \"drop\"");
        }
        result.Drop = true;
    }
    return result;
}

// A single reply object is the short form of a list of one. The result is never empty: an empty
// list is refused here, and ReplyFor depends on that when it computes size() - 1.
std::vector<ScenarioReply> ReadReplyList(const Json& replies, const std::string& where)
{
    std::vector<ScenarioReply> result;
    if (replies.is_object())
    {
        result.push_back(ReadReply(replies, where));
        return result;
    }
    if (!replies.is_array() || replies.empty())
    {
        Reject(where, "must be a reply object or a non-empty list of replies");
    }
    for (std::size_t index = 0; index < replies.size(); ++index)
    {
        result.push_back(ReadReply(replies[index], fmt::format("{}[{}]", where, index)));
    }
    return result;
}

ScenarioNotification ReadNotification(const Json& entry, const std::string& where)
{
    RequireObject(entry, where);
    RequireKnownMembers(entry, {"path", "tables"}, where);
    ScenarioNotification result;
    result.Path = "/general/tick";
    if (entry.contains("path"))
    {
        if (!entry.at("path").is_string())
        {
            Reject(where + ".path", "must be a path text or \"*\"");
        }
        const std::string path = entry.at("path").get<std::string>();
        // "*" is the wildcard AddQueuedNotifications compares with. Other paths are normalised
        // just like request paths, or the two would not match: "/general/tick/" is stored as
        // "/general/tick".
        result.Path = path == "*" ? path : Scenario::NormalisePath(path);
    }
    if (!entry.contains("tables"))
    {
        Reject(where, "needs \"tables\"");
    }
    result.Tables = Scenario::NormaliseTables(entry.at("tables"), where + ".tables");
    return result;
}

// "on": 7 waits for a client frame whose element 0 is 7, while "open", or no "on" at all, means
// the opening of the socket. A float such as 7.0 is not an integer to the JSON library and is
// refused.
ScenarioFrame ReadSocketFrame(const Json& entry, const std::string& where)
{
    RequireObject(entry, where);
    RequireKnownMembers(entry, {"on", "delayMs", "frame"}, where);
    ScenarioFrame result;
    const Json on = entry.value("on", Json("open"));
    if (on == "open")
    {
        result.Trigger = SocketTrigger::Open;
    }
    else if (on.is_number_integer())
    {
        result.Trigger = SocketTrigger::Frame;
        result.FirstElement = on.get<std::int64_t>();
    }
    else
    {
        Reject(where + ".on", "must be \"open\" or the integer element 0 of a client frame");
    }
    result.Delay = ReadDelay(entry, where);
    if (!entry.contains("frame") || !entry.at("frame").is_array() || entry.at("frame").empty())
    {
        Reject(where + ".frame", "must be a non-empty array");
    }
    result.Frame = entry.at("frame");
    return result;
}

// Standard Base64 with its padding; the decoder of OpenSSL counts the padding as zero bytes.
std::string DecodePicture(const Json& value, const std::string& where)
{
    const std::string text = value.is_string() ? value.get<std::string>() : std::string();
    if (text.empty() || text.size() % 4 != 0)
    {
        Reject(where, "must be the picture's bytes as a non-empty Base64 text");
    }
    // Four characters decode to three bytes, padding included. "QUI=" needs a 3-byte buffer, gives
    // length 3, has one padding character and is cut to the 2 bytes "AB" below.
    std::string bytes(text.size() / 4 * 3, '\0');
    const int length =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (length < 0)
    {
        Reject(where, "is not Base64");
    }
    const std::size_t padding = text.size() - text.find_last_not_of('=') - 1;
    bytes.resize(static_cast<std::size_t>(length) - std::min<std::size_t>(padding, 2));
    return bytes;
}

}  // namespace

Scenario Scenario::FromJson(const Json& scenario)
{
    RequireObject(scenario, "root");
    // A new top-level member must be added to this list as well as read below, or every scenario
    // using it stops with "unknown member".
    RequireKnownMembers(
        scenario,
        {"replies", "fallback", "notifications", "socket", "race", "pictures", "playerCarId", "pongDelayMs"},
        "root");
    Scenario result;
    if (scenario.contains("playerCarId"))
    {
        const Json& carId = scenario.at("playerCarId");
        // An unsigned value is compared as such: read signed, a huge one would wrap into range.
        const bool fits =
            carId.is_number_unsigned()
                ? carId.get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<std::int32_t>::max()}
                : carId.is_number_integer() &&
                      carId.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                      carId.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
        if (!fits)
        {
            Reject("playerCarId", "must be a signed 32-bit whole number");
        }
        result._playerCarId = carId.get<std::int32_t>();
    }
    if (scenario.contains("pongDelayMs"))
    {
        const Json& delay = scenario.at("pongDelayMs");
        // The JSON parser stores non-negative whole numbers as unsigned, so the type check already
        // turns away negative numbers and fractions.
        if (!delay.is_number_unsigned() || delay.get<std::uint64_t>() > 60000)
        {
            Reject("pongDelayMs", "must be a whole number of milliseconds from 0 to 60000");
        }
        result._pongDelay = std::chrono::milliseconds(delay.get<std::int64_t>());
    }
    if (scenario.contains("replies"))
    {
        const Json& replies = scenario.at("replies");
        RequireObject(replies, "replies");
        for (const auto& [path, list] : replies.items())
        {
            if (path.empty() || path.front() != '/')
            {
                Reject(fmt::format("replies.\"{}\"", path), "paths start with \"/\"");
            }
            // Keys that normalise to the same path share one entry and the later one wins: "/a"
            // followed by "/a/" leaves the replies of "/a/" under "/a".
            result._replies[NormalisePath(path)] = ReadReplyList(list, fmt::format("replies.\"{}\"", path));
        }
    }
    if (scenario.contains("fallback"))
    {
        result._fallback = ReadReply(scenario.at("fallback"), "fallback");
    }
    if (scenario.contains("notifications"))
    {
        const Json& notifications = scenario.at("notifications");
        if (!notifications.is_array())
        {
            Reject("notifications", "must be a list");
        }
        for (std::size_t index = 0; index < notifications.size(); ++index)
        {
            result._notifications.push_back(
                ReadNotification(notifications[index], fmt::format("notifications[{}]", index)));
        }
    }
    if (scenario.contains("socket"))
    {
        const Json& socket = scenario.at("socket");
        if (!socket.is_array())
        {
            Reject("socket", "must be a list");
        }
        for (std::size_t index = 0; index < socket.size(); ++index)
        {
            result._socketFrames.push_back(ReadSocketFrame(socket[index], fmt::format("socket[{}]", index)));
        }
    }
    if (scenario.contains("race"))
    {
        // One race, or a list of them for the sockets in turn (a run of tutorial races).
        const Json& race = scenario.at("race");
        // Builds the frame list of one race in three parts: the shared socket frames, the race's
        // own "socket" entries, then the frames RaceStream::Expand makes from it. ServerCore::Plan
        // walks the list in this order, so frames with the same trigger are handed out in it too.
        const auto addRace = [&result](const Json& one, const std::string& where) {
            Race expanded;
            expanded.Frames = result._socketFrames;
            // Frames of this race alone (a tutorial race's steps), after the shared ones.
            if (one.is_object() && one.contains("socket"))
            {
                const Json& own = one.at("socket");
                if (!own.is_array())
                {
                    Reject(where + ".socket", "must be a list");
                }
                for (std::size_t index = 0; index < own.size(); ++index)
                {
                    expanded.Frames.push_back(
                        ReadSocketFrame(own[index], fmt::format("{}.socket[{}]", where, index)));
                }
            }
            for (ScenarioFrame& frame : RaceStream::Expand(one, where))
                expanded.Frames.push_back(std::move(frame));
            expanded.Cars = static_cast<std::int32_t>(one.at("cars").size());
            result._races.push_back(std::move(expanded));
        };
        if (race.is_array())
        {
            // FramesFor and RaceCars take an empty _races to mean that the scenario has no race,
            // so an empty list let through here would silently behave as if "race" were absent.
            if (race.empty())
            {
                Reject("race", "a list of races holds at least one");
            }
            for (std::size_t index = 0; index < race.size(); ++index)
            {
                addRace(race[index], fmt::format("race[{}]", index));
            }
        }
        else
        {
            addRace(race, "race");
        }
    }
    if (scenario.contains("pictures"))
    {
        const Json& pictures = scenario.at("pictures");
        RequireObject(pictures, "pictures");
        for (const auto& [userId, picture] : pictures.items())
        {
            // The id has to survive as one segment of "/<id>/picture": a "/" would split it, and
            // NormalisePath cuts a request at "?" or "#". PictureReply does no percent-decoding,
            // so "%" is kept out as well.
            const bool plainId = !userId.empty() && userId.find_first_of("/?#%") == std::string::npos;
            if (!plainId)
            {
                Reject(fmt::format("pictures.\"{}\"", userId), "user ids are plain path segments");
            }
            result._pictures[userId] = DecodePicture(picture, fmt::format("pictures.\"{}\"", userId));
        }
    }
    return result;
}

Scenario Scenario::Default() { return FromJson(Json::parse(DefaultScenarioText)); }

const char* Scenario::DefaultText() { return DefaultScenarioText; }

// The query is cut before the slashes are trimmed; the other way round "/a/?x=1" would end as
// "/a/" instead of "/a". The size check leaves a lone "/" alone, and an empty target stays empty.
std::string Scenario::NormalisePath(std::string_view target)
{
    const std::size_t query = target.find_first_of("?#");
    if (query != std::string_view::npos)
    {
        target = target.substr(0, query);
    }
    while (target.size() > 1 && target.back() == '/')
    {
        target.remove_suffix(1);
    }
    return std::string(target);
}

// {"Cars": [{"id": 1}]} becomes {"Cars": {"rows": [{"id": 1}]}}. Running it on its own result
// changes nothing, since no table is a bare list any more.
Json Scenario::NormaliseTables(const Json& tables, const std::string& where)
{
    RequireObject(tables, where);
    Json result = Json::object();
    for (const auto& [name, table] : tables.items())
    {
        // A bare list is the short form; an object is kept as written so a scenario can send odd shapes.
        result[name] = table.is_array() ? Json{{"rows", table}} : table;
    }
    return result;
}

std::optional<std::string> Scenario::PictureFor(std::string_view userId) const
{
    const auto found = _pictures.find(userId);
    if (found == _pictures.end())
    {
        return std::nullopt;
    }
    return found->second;
}

// With two races, socket 0 plays the first and sockets 1, 2 and later play the second. The
// reference points into this Scenario, so ServerCore reads it under its lock, where LoadScenario
// cannot replace the object.
const std::vector<ScenarioFrame>& Scenario::FramesFor(std::size_t socket) const
{
    return _races.empty() ? _socketFrames : _races[std::min(socket, _races.size() - 1)].Frames;
}

// Has to pick the race by the same rule as FramesFor, otherwise player messages would be checked
// against the car count of a race that is not being played.
std::int32_t Scenario::RaceCars(std::size_t socket) const
{
    return _races.empty() ? 2 : _races[std::min(socket, _races.size() - 1)].Cars;
}

// Expects a path that has been through NormalisePath, as the keys have. With two scripted replies,
// indexes 0, 1 and 2 give the first, the second and the second again; the fallback ignores the
// index.
const ScenarioReply& Scenario::ReplyFor(const std::string& path, std::size_t index) const
{
    const auto found = _replies.find(path);
    if (found == _replies.end())
    {
        return _fallback;
    }
    const std::vector<ScenarioReply>& list = found->second;
    return list[std::min(index, list.size() - 1)];
}

}  // namespace vexa::testserver
