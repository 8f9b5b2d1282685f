#pragma once

#include "data/api/LogClientErrorVo.h"
#include "data/MainSignals.h"
#include "platform/core/Log.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/IProtectedStorage.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::game::main
{

// Reports every distinct error and exception of the main thread's log to the game server once per run.
// Reports go out one after another: a second error raised while a report is in flight waits for it instead
// of meeting the report command's exclusivity. At most MaxWaitingReports wait: a flood of distinct errors
// drops the oldest waiting report and counts it. A report counts as sent once it has been posted; one that
// never went out (failed or dropped) may be reported again when the error comes back. The stored login
// token is cut out of the texts before they leave the device. A Main singleton, made at start-up.
class GameLogger : public vexa::platform::Injectable
{
public:
    static constexpr std::string_view Redacted = "[redacted]";
    static constexpr std::size_t MaxWaitingReports = 32;

    vexa::platform::Inject<vexa::game::LogClientErrorSignal> LogClientErrorSignal{this};
    vexa::platform::Inject<vexa::platform::DeviceInfo> DeviceInfo{this};
    vexa::platform::Inject<vexa::platform::IProtectedStorage> ProtectedStorage{this};

    GameLogger() = default;
    ~GameLogger() override;
    GameLogger(const GameLogger&) = delete;
    GameLogger& operator=(const GameLogger&) = delete;

    void PostConstruct() override;

    // Digests of the reports posted in this run.
    const std::vector<std::string>& SentErrors() const { return _sentErrors; }
    // The report in flight and those waiting behind it.
    std::size_t QueuedReports() const { return _queue.size(); }
    // Waiting reports dropped in this run to keep the queue bounded.
    std::size_t DroppedReports() const { return _droppedReports; }

private:
    struct Report
    {
        std::string Digest;
        std::shared_ptr<LogClientErrorVo> Vo;
    };

    void HandleLog(std::string_view message, std::string_view stackTrace,
                   vexa::platform::LogMessageType type);
    bool IsKnown(const std::string& digest) const;
    std::shared_ptr<LogClientErrorVo> Describe(std::string message, std::string stackTrace) const;
    std::string WithoutCredentials(std::string text) const;
    void DropOldestWaiting();
    void SendNext();
    void OnReportEnded(bool posted);

    std::vector<std::string> _sentErrors;
    // The report in flight first, then those waiting for it.
    std::deque<Report> _queue;
    bool _inFlight = false;
    std::size_t _droppedReports = 0;
    vexa::platform::Log::ListenerId _listener = 0;
};

}  // namespace vexa::game::main
