/*
 * Runs HTTPS requests on one worker thread and hands each outcome to its completion through the
 * dispatcher. A request is registered under a new id, then queued as a command; the worker turns
 * the command into a curl transfer, drives it, and posts the result back tagged with that id. The
 * registry, shared with the posted closures, decides whether a result still has a taker, so an
 * abort and a late reply are not both reported. Registration must come before queueing, and at
 * shutdown the registry is closed before the worker is joined.
 */
#include "platform/net/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "platform/core/Log.h"

namespace vexa::platform
{
namespace
{
// The longest the worker sleeps in curl_multi_poll; new work and curl's own timers wake it earlier.
constexpr int IdlePollMilliseconds = 1000;

void InitialiseCurlOnce()
{
    // Global init is not thread-safe on every libcurl build, so it runs once, before any worker starts.
    static const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (result != CURLE_OK) Log::Error("curl_global_init failed: {}", curl_easy_strerror(result));
}

HttpError Classify(CURLcode code)
{
    switch (code)
    {
        case CURLE_OK: return HttpError::None;
        case CURLE_OPERATION_TIMEDOUT: return HttpError::Timeout;
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE: return HttpError::ConnectionFailed;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_ENGINE_SETFAILED:
        case CURLE_SSL_ENGINE_INITFAILED:
        case CURLE_SSL_SHUTDOWN_FAILED: return HttpError::TlsFailed;
        default: return HttpError::Other;
    }
}

// Used on header names and values: a value such as "a\r\nX: b" would otherwise put a second header
// line, X: b, into the request.
bool HasLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }
}  // namespace

// The completions still owed, keyed by request id. Touched by the main thread; the lock only covers Post and
// Abort being called from elsewhere. Whoever removes an entry first delivers its one outcome.
class CurlHttpClient::Registry
{
public:
    // Ids count up from 1, which leaves 0 free for commands that concern no single request. After
    // Close an id is still returned, but the completion is destroyed uncalled.
    RequestId Add(Completion onDone)
    {
        std::lock_guard lock(_mutex);
        const RequestId id = _nextId++;
        if (!_closed) _entries.emplace(id, Entry{std::move(onDone), false});
        return id;
    }

    // True when the request still awaited its outcome; it will now be reported as aborted.
    bool MarkAborted(RequestId id)
    {
        std::lock_guard lock(_mutex);
        const auto found = _entries.find(id);
        if (found == _entries.end() || found->second.Aborted) return false;
        found->second.Aborted = true;
        return true;
    }

    std::vector<RequestId> MarkAllAborted()
    {
        std::lock_guard lock(_mutex);
        std::vector<RequestId> marked;
        for (auto& [id, entry] : _entries)
        {
            if (entry.Aborted) continue;
            entry.Aborted = true;
            marked.push_back(id);
        }
        return marked;
    }

    // A reply is dropped once its request was aborted: the abort notice already on its way wins.
    void Deliver(RequestId id, const HttpResponse& response)
    {
        Completion onDone;
        {
            std::lock_guard lock(_mutex);
            const auto found = _entries.find(id);
            if (found == _entries.end()) return;
            // Passes only when mark and outcome agree. Say request 7 finishes with a 200 just as
            // it is aborted: the reply meets Aborted == true and is ignored, the entry stays, and
            // the abort notice that follows removes it.
            if (found->second.Aborted != (response.Error == HttpError::Aborted)) return;
            // Moved out and erased under the lock, then called without it: a completion may start
            // or abort requests, which takes the same mutex, and std::mutex cannot be locked twice
            // by one thread.
            onDone = std::move(found->second.OnDone);
            _entries.erase(found);
        }
        if (!onDone) return;
        try
        {
            onDone(response);
        }
        catch (const std::exception& exception)
        {
            Log::Error("HTTP completion threw: {}", exception.what());
        }
        catch (...)
        {
            Log::Error("HTTP completion threw a non-standard exception");
        }
    }

    void Close()
    {
        // Destroyed after the lock is released, because destroying a completion runs the
        // destructors of whatever it captured, and those could call back into the registry.
        std::unordered_map<RequestId, Entry> dropped;
        {
            std::lock_guard lock(_mutex);
            _closed = true;
            dropped.swap(_entries);
        }
    }

private:
    struct Entry
    {
        Completion OnDone;
        bool Aborted;
    };

    std::mutex _mutex;
    std::unordered_map<RequestId, Entry> _entries;
    RequestId _nextId = 1;
    bool _closed = false;
};

// Owns the multi handle and every easy handle; all curl calls but curl_multi_wakeup happen on its thread.
class CurlHttpClient::Worker
{
public:
    using FinishedHandler = std::function<void(RequestId, HttpResponse)>;

    // Id matters for Add and Remove only; Url, Body, Headers and IsGet for Add only. Callers fill
    // it by position, so the field order must match the braces in Post, Get, Abort and the others.
    struct Command
    {
        enum class Kind
        {
            Add,
            Remove,
            RemoveAll,
            ClearCookies,
        };
        Kind Type;
        RequestId Id = 0;
        std::string Url;
        std::string Body;
        HttpHeaders Headers;
        bool IsGet = false;
    };

    Worker(NetSettings settings, FinishedHandler onFinished)
        : _settings(std::move(settings))
        , _onFinished(std::move(onFinished))
    {
        InitialiseCurlOnce();
        _multi = curl_multi_init();
        curl_multi_setopt(_multi, CURLMOPT_MAX_HOST_CONNECTIONS, _settings.MaxConnectionsPerHost);
        // Cookies live in a share, not in the easy handles, so that every request sees the same jar.
        _share = curl_share_init();
        // No lock callbacks are set on the share, so it must stay with one thread at a time: the
        // constructor until the worker starts, then the worker, then the destructor after the
        // join.
        curl_share_setopt(_share, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
        curl_share_setopt(_share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
        _cookieHandle = curl_easy_init();
        curl_easy_setopt(_cookieHandle, CURLOPT_SHARE, _share);
        curl_easy_setopt(_cookieHandle, CURLOPT_COOKIEFILE, "");
        _thread = std::thread([this] { Run(); });
    }

    ~Worker()
    {
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
        }
        curl_multi_wakeup(_multi);
        _thread.join();
        // The worker discarded its transfers before the join returned, so this handle is the last
        // one on the share; curl refuses to free a share still in use.
        curl_easy_cleanup(_cookieHandle);
        curl_share_cleanup(_share);
        curl_multi_cleanup(_multi);
    }

    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void Enqueue(Command command)
    {
        {
            std::lock_guard lock(_mutex);
            _commands.push_back(std::move(command));
        }
        // A wake-up sent while the worker is not polling is remembered and ends its next poll at
        // once, so a command queued just after the swap in Run does not wait out
        // IdlePollMilliseconds.
        curl_multi_wakeup(_multi);
    }

    std::size_t ConnectionsOpened() const { return _connectionsOpened.load(); }

private:
    // What curl points into during one request. It lives on the heap and must not move or die
    // before Discard, because the easy handle holds raw pointers to it, to Body, to HeaderList and
    // to ErrorBuffer.
    struct Transfer
    {
        RequestId Id = 0;
        CURL* Easy = nullptr;
        curl_slist* HeaderList = nullptr;
        std::string Body;
        std::string Received;
        std::size_t MaxReplyBytes = 0;
        int Sends = 0;
        // Why a callback ended the transfer, when one did.
        bool ReplyTooLarge = false;
        bool OutOfMemory = false;
        bool SendAgainRefused = false;
        char ErrorBuffer[CURL_ERROR_SIZE] = {};
    };

    // libcurl's callbacks are C: nothing may be thrown through them, so every failure in here ends the
    // transfer through the return value and leaves its reason in the transfer.
    static size_t TakeReplyPiece(char* data, size_t size, size_t count, void* target) noexcept
    {
        Transfer& transfer = *static_cast<Transfer*>(target);
        std::string& received = transfer.Received;
        const size_t length = size * count;
        // Checked before anything is stored: the limit is what keeps a runaway reply out of memory.
        if (length > transfer.MaxReplyBytes - received.size())
        {
            transfer.ReplyTooLarge = true;
            return CURL_WRITEFUNC_ERROR;
        }
        try
        {
            // Growing with the padding already counted in means the finished body needs no copy for it.
            const size_t needed = received.size() + length + ReplyBodyPadding;
            // Doubling keeps the number of copies low. With capacity 1000, needed 1100 and an
            // upper bound of 1500, the doubled 2000 is cut to 1500; with needed 2300 and a bound
            // of 5000 it is raised to 2300. The length check above guarantees that needed is not
            // over the bound, which std::clamp requires.
            if (received.capacity() < needed)
                received.reserve(
                    std::clamp(2 * received.capacity(), needed, transfer.MaxReplyBytes + ReplyBodyPadding));
            received.append(data, length);
        }
        catch (...)
        {
            transfer.OutOfMemory = true;
            return CURL_WRITEFUNC_ERROR;
        }
        return length;
    }

    // Runs before the request goes out on a new or reused connection. libcurl sends a POST again by itself
    // when a reused connection dies without any answer, yet the server may have acted on the first one; a
    // call must reach the server at most once, so the second send ends the transfer instead.
    static int BeforeSend(void* target, char*, char*, int, int) noexcept
    {
        Transfer& transfer = *static_cast<Transfer*>(target);
        if (++transfer.Sends == 1) return CURL_PREREQFUNC_OK;
        transfer.SendAgainRefused = true;
        return CURL_PREREQFUNC_ABORT;
    }

    void Run()
    {
        for (;;)
        {
            std::vector<Command> commands;
            {
                std::lock_guard lock(_mutex);
                if (_stopping) break;
                // Taking the whole batch keeps the lock short: Enqueue is not held up while curl
                // works.
                commands.swap(_commands);
            }
            // Queue order matters: a Remove must come after the Add of its request, or it would
            // find nothing and the transfer would run on.
            for (Command& command : commands) Apply(command);

            int running = 0;
            curl_multi_perform(_multi, &running);
            CollectFinished();
            curl_multi_poll(_multi, nullptr, 0, IdlePollMilliseconds, nullptr);
        }
        for (auto& [id, transfer] : _transfers) Discard(*transfer);
        _transfers.clear();
    }

    void Apply(Command& command)
    {
        switch (command.Type)
        {
            case Command::Kind::Add: Start(command); break;
            case Command::Kind::Remove:
            {
                const auto found = _transfers.find(command.Id);
                // The transfer may have finished, or failed to start, before the abort reached
                // this thread.
                if (found == _transfers.end()) break;
                Discard(*found->second);
                _transfers.erase(found);
                break;
            }
            case Command::Kind::RemoveAll:
                for (auto& [id, transfer] : _transfers) Discard(*transfer);
                _transfers.clear();
                break;
            case Command::Kind::ClearCookies:
                // Setting the list acts at once, on the shared jar.
                curl_easy_setopt(_cookieHandle, CURLOPT_COOKIELIST, "ALL");
                break;
        }
    }

    void Start(Command& command)
    {
        auto transfer = std::make_unique<Transfer>();
        transfer->Id = command.Id;
        // curl does not copy a body given through CURLOPT_POSTFIELDS, so it is moved into the
        // transfer, which outlives the send, before its address is taken.
        transfer->Body = std::move(command.Body);
        transfer->Easy = curl_easy_init();

        bool hasExpect = false;
        for (const auto& [name, value] : command.Headers)
        {
            if (HasLineBreak(name) || HasLineBreak(value))
            {
                Log::Warning("HTTP header '{}' dropped: it contains a line break",
                             HasLineBreak(name) ? "?" : name);
                continue;
            }
            if (curl_strequal(name.c_str(), "Expect") != 0) hasExpect = true;
            // curl drops a header written "Name:" with nothing after it; "Name;" sends it empty.
            std::string line = name;
            line += value.empty() ? ";" : ": ";
            line += value;
            transfer->HeaderList = curl_slist_append(transfer->HeaderList, line.c_str());
        }
        // Without this curl waits for "100 Continue" before sending bodies over 1 KiB.
        if (!hasExpect) transfer->HeaderList = curl_slist_append(transfer->HeaderList, "Expect:");

        CURL* easy = transfer->Easy;
        curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
        curl_easy_setopt(easy, CURLOPT_URL, command.Url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
        if (command.IsGet)
        {
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        }
        else
        {
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->Body.data());
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(transfer->Body.size()));
        }
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->HeaderList);
        transfer->MaxReplyBytes = _settings.MaxReplyBytes;
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &TakeReplyPiece);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
        curl_easy_setopt(easy, CURLOPT_PREREQFUNCTION, &BeforeSend);
        curl_easy_setopt(easy, CURLOPT_PREREQDATA, transfer.get());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->ErrorBuffer);
        // Keeps curl from using signals for timeouts, which do not mix with a process that has
        // several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                         static_cast<long>(_settings.ConnectTimeout.count()));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(_settings.RequestTimeout.count()));
        curl_easy_setopt(easy, CURLOPT_TCP_KEEPALIVE, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        // The value 2 makes curl require that the certificate names the requested host; the line
        // above only checks the chain of trust.
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!_settings.CaFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, _settings.CaFile.c_str());
        curl_easy_setopt(easy, CURLOPT_SHARE, _share);
        curl_easy_setopt(easy, CURLOPT_COOKIEFILE, "");

        const CURLMcode added = curl_multi_add_handle(_multi, easy);
        if (added != CURLM_OK)
        {
            // The easy handle never joined the multi handle and the transfer never reached
            // _transfers, so CollectFinished would not see it: it is freed here and its failure
            // reported directly.
            HttpResponse response;
            response.Error = HttpError::Other;
            response.ErrorText = curl_multi_strerror(added);
            curl_slist_free_all(transfer->HeaderList);
            curl_easy_cleanup(easy);
            _onFinished(command.Id, std::move(response));
            return;
        }
        // Moving the pointer leaves the Transfer where it is, so the addresses given to curl stay
        // valid.
        _transfers.emplace(command.Id, std::move(transfer));
    }

    void CollectFinished()
    {
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(_multi, &queued))
        {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // Copied now: message is no longer valid once Discard has removed the handle.
            const CURLcode result = message->data.result;

            long connects = 0;
            curl_easy_getinfo(transfer->Easy, CURLINFO_NUM_CONNECTS, &connects);
            // A transfer on a reused connection reports 0 and adds nothing: three requests over
            // one connection give 1 + 0 + 0 = 1.
            if (connects > 0) _connectionsOpened += static_cast<std::size_t>(connects);

            HttpResponse response = Outcome(*transfer, result);
            if (response.Error != HttpError::None)
                Log::Warning("HTTP request failed ({}): {}", ToString(response.Error), response.ErrorText);

            // Erasing destroys the Transfer, so the id is copied first; the response already owns
            // its body.
            const RequestId id = transfer->Id;
            Discard(*transfer);
            _transfers.erase(id);
            _onFinished(id, std::move(response));
        }
    }

    HttpResponse Outcome(Transfer& transfer, CURLcode result) const
    {
        HttpResponse response;
        // Success means a complete HTTP reply, not a good status: a 404 takes this branch too and
        // comes out with Status 404.
        if (result == CURLE_OK)
        {
            curl_easy_getinfo(transfer.Easy, CURLINFO_RESPONSE_CODE, &response.Status);
            response.Body = std::move(transfer.Received);
            // An empty or tiny body never went through the growth that reserves the padding.
            if (response.Body.capacity() < response.Body.size() + ReplyBodyPadding)
                response.Body.reserve(response.Body.size() + ReplyBodyPadding);
            return response;
        }
        // The flags come before the curl code because curl reports a callback's refusal only as a
        // generic write or abort error, which Classify would turn into Other.
        if (transfer.ReplyTooLarge)
        {
            response.Error = HttpError::ReplyTooLarge;
            response.ErrorText = fmt::format("the reply is longer than {} bytes", transfer.MaxReplyBytes);
        }
        else if (transfer.OutOfMemory)
        {
            response.Error = HttpError::Other;
            response.ErrorText = "out of memory while reading the reply";
        }
        else if (transfer.SendAgainRefused)
        {
            response.Error = HttpError::ConnectionFailed;
            response.ErrorText = "the connection broke before any answer, and the request is not sent twice";
        }
        else
        {
            response.Error = Classify(result);
            response.ErrorText =
                transfer.ErrorBuffer[0] != '\0' ? transfer.ErrorBuffer : curl_easy_strerror(result);
        }
        return response;
    }

    void Discard(Transfer& transfer)
    {
        // The handle leaves the multi handle before its cleanup, and the header list is freed
        // last, since curl uses it by pointer as long as the handle lives.
        curl_multi_remove_handle(_multi, transfer.Easy);
        curl_easy_cleanup(transfer.Easy);
        curl_slist_free_all(transfer.HeaderList);
        transfer.Easy = nullptr;
        transfer.HeaderList = nullptr;
    }

    const NetSettings _settings;
    const FinishedHandler _onFinished;
    CURLM* _multi = nullptr;
    CURLSH* _share = nullptr;
    CURL* _cookieHandle = nullptr;
    // Used by the worker thread alone, hence no lock.
    std::unordered_map<RequestId, std::unique_ptr<Transfer>> _transfers;
    std::atomic<std::size_t> _connectionsOpened{0};

    // Guards _commands and _stopping, and is released before any curl call.
    std::mutex _mutex;
    std::vector<Command> _commands;
    bool _stopping = false;
    std::thread _thread;
};

CurlHttpClient::CurlHttpClient(IMainThreadDispatcher& dispatcher, NetSettings settings)
    : _dispatcher(dispatcher)
    , _registry(std::make_shared<Registry>())
{
    // The posted closure holds the registry by shared_ptr and does not capture the client: it may
    // run after the client is gone, and then finds a closed, empty registry.
    auto onFinished = [&dispatcher = _dispatcher, registry = _registry](RequestId id, HttpResponse response) {
        dispatcher.Post([registry, id, response = std::move(response)] { registry->Deliver(id, response); });
    };
    _worker = std::make_unique<Worker>(std::move(settings), std::move(onFinished));
}

CurlHttpClient::~CurlHttpClient()
{
    // Closing the registry first means that anything the worker still posts finds nobody to call.
    _registry->Close();
    _worker.reset();
}

RequestId CurlHttpClient::Post(std::string url, std::string body, HttpHeaders headers, Completion onDone)
{
    // The entry must exist before the worker learns of the request; an outcome that came back
    // first would be dropped as unknown.
    const RequestId id = _registry->Add(std::move(onDone));
    _worker->Enqueue({Worker::Command::Kind::Add, id, std::move(url), std::move(body), std::move(headers)});
    return id;
}

RequestId CurlHttpClient::Get(std::string url, HttpHeaders headers, Completion onDone)
{
    const RequestId id = _registry->Add(std::move(onDone));
    _worker->Enqueue({Worker::Command::Kind::Add, id, std::move(url), {}, std::move(headers), true});
    return id;
}

void CurlHttpClient::Abort(RequestId id)
{
    if (!_registry->MarkAborted(id)) return;
    _worker->Enqueue({Worker::Command::Kind::Remove, id, {}, {}, {}});
    HttpResponse aborted;
    aborted.Error = HttpError::Aborted;
    aborted.ErrorText = "aborted";
    // The notice does not wait for the worker to drop the transfer; should a reply still arrive,
    // Deliver ignores it.
    _dispatcher.Post([registry = _registry, id, aborted] { registry->Deliver(id, aborted); });
}

void CurlHttpClient::AbortAll()
{
    const std::vector<RequestId> ids = _registry->MarkAllAborted();
    if (ids.empty()) return;
    _worker->Enqueue({Worker::Command::Kind::RemoveAll, 0, {}, {}, {}});
    HttpResponse aborted;
    aborted.Error = HttpError::Aborted;
    aborted.ErrorText = "aborted";
    // One command clears the worker, but each completion is owed its own notice.
    for (const RequestId id : ids)
        _dispatcher.Post([registry = _registry, id, aborted] { registry->Deliver(id, aborted); });
}

void CurlHttpClient::ClearCookies()
{
    _worker->Enqueue({Worker::Command::Kind::ClearCookies, 0, {}, {}, {}});
}

std::size_t CurlHttpClient::ConnectionsOpened() const { return _worker->ConnectionsOpened(); }

}  // namespace vexa::platform
