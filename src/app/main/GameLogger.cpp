#include "app/main/GameLogger.h"

#include "app/login/LoginTokenStore.h"
#include "framework/localisation/Md5.h"
#include "framework/NLog.h"
#include "framework/localisation/Translator.h"
#include "framework/views/ValueConstants.h"
#include "platform/core/Engine.h"

#include <algorithm>

namespace vexa::game::main
{
namespace
{
// A token this short could stand for ordinary text; real tokens are far longer.
constexpr std::size_t MinimumRedactedLength = 6;

void ReplaceAll(std::string& text, std::string_view what, std::string_view with)
{
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}
}  // namespace

GameLogger::~GameLogger()
{
    if (_listener != 0) vexa::platform::Log::RemoveMessageListener(_listener);
}

void GameLogger::PostConstruct()
{
    if (_listener != 0) return;
    const std::weak_ptr<GameLogger> weakSelf = SharedFromThis<GameLogger>();
    _listener = vexa::platform::Log::AddMessageListener([weakSelf](std::string_view message,
                                                                   std::string_view stackTrace,
                                                                   vexa::platform::LogMessageType type) {
        if (auto self = weakSelf.lock()) self->HandleLog(message, stackTrace, type);
    });
}

void GameLogger::HandleLog(std::string_view message, std::string_view stackTrace,
                           vexa::platform::LogMessageType type)
{
    using vexa::platform::LogMessageType;
    if (type != LogMessageType::Error && type != LogMessageType::Exception) return;
    std::string digest = MD5::Create(std::string(message) + std::string(stackTrace));
    if (IsKnown(digest)) return;
    const std::size_t waiting = _queue.size() - (_inFlight ? 1 : 0);
    if (waiting >= MaxWaitingReports) DropOldestWaiting();
    _queue.push_back(Report{std::move(digest), Describe(std::string(message), std::string(stackTrace))});
    SendNext();
}

bool GameLogger::IsKnown(const std::string& digest) const
{
    return std::find(_sentErrors.begin(), _sentErrors.end(), digest) != _sentErrors.end() ||
           std::any_of(_queue.begin(), _queue.end(),
                       [&](const Report& report) { return report.Digest == digest; });
}

std::shared_ptr<LogClientErrorVo> GameLogger::Describe(std::string message, std::string stackTrace) const
{
    auto vo = std::make_shared<LogClientErrorVo>();
    vo->Message = WithoutCredentials(std::move(message));
    vo->Stacktrace = WithoutCredentials(std::move(stackTrace));
    if (DeviceInfo)
    {
        vo->AppVersion =
            Translator::Format("{0} (b{1})", DeviceInfo->AppVersion, VersionNumber::GetBuildNumber());
        vo->EngineVersion = DeviceInfo->EngineVersion;
        vo->Platform = DeviceInfo->PlatformName;
        vo->DeviceLanguage = DeviceInfo->SystemLanguage;
        vo->DeviceModel = DeviceInfo->DeviceModel;
    }
    return vo;
}

std::string GameLogger::WithoutCredentials(std::string text) const
{
    if (!ProtectedStorage) return text;
    const std::optional<std::string> token = ProtectedStorage->Get(login::LoginTokenStore::LoginTokenKey);
    if (token && token->size() >= MinimumRedactedLength) ReplaceAll(text, *token, Redacted);
    return text;
}

void GameLogger::DropOldestWaiting()
{
    // The report in flight stays: its end is what sends the next one.
    _queue.erase(_queue.begin() + (_inFlight ? 1 : 0));
    ++_droppedReports;
    NLog::LogWarningFormat("Error reports: the oldest waiting report was dropped, {0} in this run",
                           _droppedReports);
}

void GameLogger::SendNext()
{
    if (_inFlight || _queue.empty() || !LogClientErrorSignal) return;
    _inFlight = true;
    const std::shared_ptr<LogClientErrorVo> vo = _queue.front().Vo;
    const std::weak_ptr<GameLogger> weakSelf = SharedFromThis<GameLogger>();
    vo->OnEnded = [weakSelf](bool posted) {
        if (auto self = weakSelf.lock()) self->OnReportEnded(posted);
    };
    LogClientErrorSignal->Dispatch(vo);
}

void GameLogger::OnReportEnded(bool posted)
{
    if (!_inFlight || _queue.empty()) return;
    _inFlight = false;
    Report ended = std::move(_queue.front());
    _queue.pop_front();
    // A report that never went out is dropped, not retried at once: the same error logged again later
    // gets its chance then.
    if (posted) _sentErrors.push_back(std::move(ended.Digest));
    // The next report goes out in the next frame, not from inside the end of this one: that end may be an
    // abort (pause, restart, the end of the run), and a call posted in the middle of it might never be
    // answered.
    vexa::platform::Engine* engine = vexa::platform::Engine::TryCurrent();
    if (engine == nullptr)
    {
        SendNext();
        return;
    }
    const std::weak_ptr<GameLogger> weakSelf = SharedFromThis<GameLogger>();
    engine->Dispatcher().Post([weakSelf] {
        if (auto self = weakSelf.lock()) self->SendNext();
    });
}

}  // namespace vexa::game::main
