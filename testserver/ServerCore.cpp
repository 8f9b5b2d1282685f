/*
 * Holds the state of the test server and decides what it answers; waiting out delays and dropping
 * connections is left to the caller, who finds both in the planned replies and frames. HTTP
 * requests go through AnswerRequest, socket events through SocketOpened and FrameReceived, and new
 * records wake the threads blocked in WaitForRequests or WaitForFrames. One mutex guards the
 * scenario, host, reply counts, notification queue and records. PictureReply, BuildReply,
 * AddQueuedNotifications, Expand and Plan take no lock themselves, so their callers must hold it.
 */
#include "testserver/ServerCore.h"

#include <fmt/format.h>

#include <cctype>
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <utility>

#include "testserver/EnvelopeValidator.h"
#include "testserver/MessagePackCodec.h"
#include "testserver/PlayerMessageValidator.h"

namespace vexa::testserver
{

namespace
{

using Json = nlohmann::ordered_json;

// The search goes on behind the inserted value, so a value that contains the placeholder itself is
// not expanded again and cannot loop forever.
void ReplaceAll(std::string& text, std::string_view placeholder, const std::string& value)
{
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
    {
        text.replace(at, placeholder.size(), value);
    }
}

// "${now}" and "${now+N}" (N whole seconds, "-N" or "${now-N}" for times past) become stamps of `now` and of
// N seconds after it; a placeholder that does not read so stays as written.
void ReplaceNow(std::string& text, std::time_t now)
{
    constexpr std::string_view Opening = "${now";
    // Each round moves on, either past the inserted stamp or to the character that broke the
    // pattern, so text such as "${nowhere}" is passed over once and the loop ends.
    for (std::size_t at = text.find(Opening); at != std::string::npos; at = text.find(Opening, at))
    {
        std::size_t end = at + Opening.size();
        long long offset = 0;
        if (end < text.size() && (text[end] == '+' || text[end] == '-'))
        {
            // For "${now+-30}" end steps on to the "-", so both spellings of a past time go on
            // with the digits right behind end, and offset becomes -30.
            bool ahead = text[end] == '+';
            if (ahead && end + 1 < text.size() && text[end + 1] == '-')
            {
                ahead = false;
                ++end;
            }
            std::size_t digits = end + 1;
            // At most nine digits are taken, which std::stoll can always hold. A tenth is then
            // found where "}" is expected, and the placeholder stays as written.
            while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits])) != 0 &&
                   digits - end <= 9)
                ++digits;
            if (digits == end + 1)
            {
                at = end;
                continue;
            }
            offset = std::stoll(text.substr(end + 1, digits - end - 1));
            if (!ahead) offset = -offset;
            end = digits;
        }
        if (end >= text.size() || text[end] != '}')
        {
            at = end;
            continue;
        }
        const std::string stamp = ServerCore::StampText(now + static_cast<std::time_t>(offset));
        text.replace(at, end + 1 - at, stamp);
        at += stamp.size();
    }
}

// Descends through arrays and objects and returns a new value; numbers, booleans and null come
// back unchanged. The caller fixes now, so all stamps of one expansion agree.
Json ExpandValue(const Json& value, const std::string& host, std::time_t now)
{
    if (value.is_string())
    {
        std::string text = value.get<std::string>();
        ReplaceAll(text, "${host}", host);
        ReplaceNow(text, now);
        return text;
    }
    if (value.is_array())
    {
        Json result = Json::array();
        for (const Json& element : value)
        {
            result.push_back(ExpandValue(element, host, now));
        }
        return result;
    }
    if (value.is_object())
    {
        Json result = Json::object();
        for (const auto& [key, member] : value.items())
        {
            // Keys are expanded too. Two keys that come out the same collapse into one member
            // holding the later value.
            result[ExpandValue(key, host, now).get<std::string>()] = ExpandValue(member, host, now);
        }
        return result;
    }
    return value;
}

void Log(const std::string& line)
{
    std::fputs(("testserver: " + line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

// A short view of a frame for the log: enough to follow a conversation, not a dump of a whole race.
std::string Describe(const nlohmann::json& decoded)
{
    // By default dump() throws on text that is not valid UTF-8. With replace, such bytes from a
    // client become substitute characters and the frame is still logged and recorded.
    std::string text = decoded.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    constexpr std::size_t MaxLength = 120;
    if (text.size() > MaxLength)
    {
        text = text.substr(0, MaxLength) + "...";
    }
    return text;
}

}  // namespace

ServerCore::ServerCore(bool debug)
    : _debug(debug)
    , _host("localhost:0")
    , _scenario(Scenario::Default())
{
}

void ServerCore::SetHost(std::string host)
{
    const std::lock_guard lock(_mutex);
    _host = std::move(host);
}

std::string ServerCore::Host() const
{
    const std::lock_guard lock(_mutex);
    return _host;
}

// Starts the script from the beginning: reply counts and socket numbers go back to zero, and the
// scenario's own notifications replace whatever was still queued. Recorded requests and frames are
// kept until ClearRecords.
void ServerCore::LoadScenario(Scenario scenario)
{
    const std::lock_guard lock(_mutex);
    // Has to be read before scenario is moved from on the next line.
    _pongDelayMilliseconds = scenario.PongDelay().count();
    _scenario = std::move(scenario);
    _repliesServed.clear();
    _socketsOpened = 0;
    _queuedNotifications = _scenario.Notifications();
}

void ServerCore::QueueNotification(ScenarioNotification notification)
{
    const std::lock_guard lock(_mutex);
    _queuedNotifications.push_back(std::move(notification));
}

PlannedReply ServerCore::AnswerRequest(RecordedRequest request)
{
    // A GET is a download from the graph host this server also plays; everything else is the game API.
    const bool download = request.method == "GET";
    const std::string problem = download ? std::string() : EnvelopeValidator::Problem(request);
    PlannedReply reply;
    {
        const std::lock_guard lock(_mutex);
        if (download)
        {
            reply = PictureReply(Scenario::NormalisePath(request.path));
        }
        else if (!problem.empty())
        {
            // A refused request never reaches BuildReply, so it uses up neither a scripted reply
            // nor a queued notification.
            reply.Status = 400;
            reply.ContentType = "text/plain";
            reply.Body = problem;
        }
        else
        {
            reply = BuildReply(Scenario::NormalisePath(request.path));
        }
        // Status 0 in the records marks a request that was dropped without an answer.
        request.status = reply.Drop ? 0 : reply.Status;
        // Sizes only: bodies carry login tokens.
        Log(fmt::format("{} {} ({} bytes) -> {}{}{}", request.method, request.path, request.body.size(),
                        reply.Drop ? "dropped" : std::to_string(reply.Status),
                        reply.Delay.count() > 0 ? fmt::format(" after {} ms", reply.Delay.count()) : "",
                        problem.empty() ? "" : ": " + problem));
        _requests.push_back(std::move(request));
    }
    _recorded.notify_all();
    return reply;
}

PlannedReply ServerCore::PictureReply(const std::string& path) const
{
    // "/<user id>/picture" and nothing else.
    constexpr std::string_view Suffix = "/picture";
    PlannedReply reply;
    reply.Status = 404;
    reply.ContentType = "text/plain";
    reply.Body = "no such picture";
    // The shortest path accepted is like "/7/picture" with 10 characters; "//picture" has 9 and no
    // id. For "/123/picture" the id below is 12 - 8 - 1 = 3 characters long, starting behind the
    // first slash.
    if (path.size() <= Suffix.size() + 1 ||
        path.compare(path.size() - Suffix.size(), Suffix.size(), Suffix) != 0)
    {
        return reply;
    }
    const std::string userId = path.substr(1, path.size() - Suffix.size() - 1);
    if (userId.find('/') != std::string::npos)
    {
        return reply;
    }
    if (std::optional<std::string> picture = _scenario.PictureFor(userId))
    {
        reply.Status = 200;
        reply.ContentType = "image/png";
        reply.Body = std::move(*picture);
    }
    return reply;
}

// The returned number also counts requests already cleared, so it still identifies this one after
// ClearRecords. With 3 cleared and 2 held, the next upgrade gets 5.
std::size_t ServerCore::RecordUpgrade(RecordedRequest request)
{
    std::size_t index = 0;
    {
        const std::lock_guard lock(_mutex);
        Log(fmt::format("{} {} upgrade -> {}", request.method, request.path, request.status));
        index = _requestsCleared + _requests.size();
        _requests.push_back(std::move(request));
    }
    _recorded.notify_all();
    return index;
}

void ServerCore::UpgradeFailed(std::size_t index, const std::string& reason)
{
    const std::lock_guard lock(_mutex);
    Log("socket upgrade failed: " + reason);
    // A request cleared in the meantime has no record left to update. The first comparison also
    // keeps the unsigned subtraction from wrapping. Index 5 with 3 cleared is _requests[2].
    if (index >= _requestsCleared && index - _requestsCleared < _requests.size())
    {
        _requests[index - _requestsCleared].status = 400;
    }
}

// Numbering and planning share one lock, so a socket's number and its opening frames belong to the
// same scenario even if another thread calls LoadScenario.
ServerCore::OpenedSocket ServerCore::SocketOpened()
{
    const std::lock_guard lock(_mutex);
    const std::size_t index = _socketsOpened++;
    return {index, Plan(index, SocketTrigger::Open, 0)};
}

// Every client frame is recorded, but text frames, undecodable ones and refused ones get no
// scripted answers.
std::vector<PlannedFrame> ServerCore::FrameReceived(std::size_t socket, std::vector<std::uint8_t> bytes,
                                                    bool binary)
{
    RecordedFrame frame;
    std::string note;
    if (!binary)
    {
        note = " (text frame)";
    }
    else
    {
        try
        {
            frame.decoded = MessagePackCodec::Decode(bytes);
        }
        catch (const std::exception& error)
        {
            // Whatever the bytes, the frame is recorded and the socket goes on being read.
            note = std::string(" (undecodable: ") + error.what() + ")";
        }
    }
    frame.bytes = std::move(bytes);

    std::vector<PlannedFrame> answers;
    {
        const std::lock_guard lock(_mutex);
        frame.refusal = PlayerMessageValidator::Problem(frame.decoded, _scenario.PlayerCarId(), _debug,
                                                        _scenario.RaceCars(socket));
        if (!frame.refusal.empty())
        {
            note += " refused: " + frame.refusal;
        }
        Log(fmt::format("frame in ({} bytes) {}{}", frame.bytes.size(), Describe(frame.decoded), note));
        const nlohmann::json& decoded = frame.decoded;
        // The emptiness test must precede front(), which is undefined on an empty array. decoded
        // refers into frame, so the answers are planned before frame is moved into the records.
        if (frame.refusal.empty() && decoded.is_array() && !decoded.empty() &&
            decoded.front().is_number_integer())
        {
            answers = Plan(socket, SocketTrigger::Frame, decoded.front().get<std::int64_t>());
        }
        _frames.push_back(std::move(frame));
    }
    _recorded.notify_all();
    return answers;
}

std::vector<std::uint8_t> ServerCore::EncodeFrame(const Json& frame) const
{
    const std::lock_guard lock(_mutex);
    return MessagePackCodec::Encode(Expand(frame));
}

std::vector<RecordedRequest> ServerCore::Requests() const
{
    const std::lock_guard lock(_mutex);
    return _requests;
}

std::vector<RecordedFrame> ServerCore::Frames() const
{
    const std::lock_guard lock(_mutex);
    return _frames;
}

// Adding to _requestsCleared keeps the numbers handed out by RecordUpgrade valid, while
// WaitForRequests and WaitForFrames count from zero again.
void ServerCore::ClearRecords()
{
    const std::lock_guard lock(_mutex);
    _requestsCleared += _requests.size();
    _requests.clear();
    _frames.clear();
}

// Returns true at once if enough requests are already held, and false if the timeout passes first.
// Downloads, refused and dropped requests and socket upgrades all count.
bool ServerCore::WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(_mutex);
    return _recorded.wait_for(lock, timeout, [&] { return _requests.size() >= count; });
}

bool ServerCore::WaitForFrames(std::size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(_mutex);
    return _recorded.wait_for(lock, timeout, [&] { return _frames.size() >= count; });
}

void ServerCore::LogLine(const std::string& line) const
{
    const std::lock_guard lock(_mutex);
    Log(line);
}

std::string ServerCore::NowText() { return StampText(std::time(nullptr)); }

// gmtime_r fills a local tm, so threads do not share the static one of gmtime. Time 0 gives
// "1970-01-01T00:00:00Z", 20 characters plus the terminator.
std::string ServerCore::StampText(std::time_t time)
{
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[32];
    std::strftime(text, sizeof(text), "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

PlannedReply ServerCore::BuildReply(const std::string& path)
{
    // A path seen for the first time starts at 0 and the increment returns the old count, so
    // successive calls ask for replies 0, 1, 2 and so on. Dropped replies use up their turn too.
    const ScenarioReply& scripted = _scenario.ReplyFor(path, _repliesServed[path]++);
    PlannedReply reply;
    reply.Status = scripted.Status;
    reply.Delay = scripted.Delay;
    reply.Drop = scripted.Drop;
    if (reply.Drop)
    {
        return reply;
    }
    if (scripted.Body)
    {
        const Json body = Expand(*scripted.Body);
        reply.Body = body.is_string() ? body.get<std::string>() : body.dump();
        return reply;
    }

    Json envelope = Json::object();
    if (!scripted.Success.is_null())
    {
        envelope["success"] = scripted.Success;
    }
    if (!scripted.Meta.is_null())
    {
        // A scripted "timestamp" overrides this default in update().
        envelope["meta"] = Json{{"timestamp", "${now}"}};
        envelope["meta"].update(scripted.Meta);
    }
    if (!scripted.Payload.is_null())
    {
        envelope["payload"] = scripted.Payload;
    }
    if (!scripted.Notification.is_null())
    {
        envelope["notification"] = scripted.Notification;
        // Queued rows wait for a plain success; an error status or a scripted body would swallow them.
        if (reply.Status == 200)
        {
            AddQueuedNotifications(path, envelope["notification"]);
        }
    }
    // Expanding last also fills the placeholders in the default timestamp and in queued rows, all
    // with the same time.
    reply.Body = Expand(envelope).dump();
    return reply;
}

// Each matching entry is delivered once; the others are put back in their old order.
void ServerCore::AddQueuedNotifications(const std::string& path, Json& notification)
{
    std::vector<ScenarioNotification> waiting;
    for (ScenarioNotification& queued : _queuedNotifications)
    {
        if (queued.Path != "*" && queued.Path != path)
        {
            waiting.push_back(std::move(queued));
            continue;
        }
        for (const auto& [table, content] : queued.Tables.items())
        {
            Json& target = notification[table];
            // A table the reply lacks was just created as null by operator[] and so takes content
            // whole in the else branch. If both sides hold row lists they are joined: scripted [1]
            // and queued [2] give [1, 2]. With other shapes the queued content replaces the
            // scripted one.
            if (target.is_object() && target.contains("rows") && target["rows"].is_array() &&
                content.is_object() && content.contains("rows") && content["rows"].is_array())
            {
                for (const Json& row : content["rows"])
                {
                    target["rows"].push_back(row);
                }
            }
            else
            {
                target = content;
            }
        }
    }
    _queuedNotifications = std::move(waiting);
}

Json ServerCore::Expand(const Json& value) const { return ExpandValue(value, _host, std::time(nullptr)); }

std::vector<PlannedFrame> ServerCore::Plan(std::size_t socket, SocketTrigger trigger,
                                           std::int64_t firstElement) const
{
    std::vector<PlannedFrame> frames;
    for (const ScenarioFrame& scripted : _scenario.FramesFor(socket))
    {
        if (scripted.Trigger != trigger ||
            (trigger == SocketTrigger::Frame && scripted.FirstElement != firstElement))
        {
            continue;
        }
        // Encoding happens when the trigger fires, so "${now}" holds that moment and does not
        // include the frame's Delay.
        frames.push_back(PlannedFrame{std::make_shared<const std::vector<std::uint8_t>>(
                                          MessagePackCodec::Encode(Expand(scripted.Frame))),
                                      scripted.Delay});
    }
    return frames;
}

}  // namespace vexa::testserver
