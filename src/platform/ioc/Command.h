#pragma once

#include <memory>
#include <string_view>

#include "platform/ioc/Injectable.h"

namespace vexa::platform
{

class CommandBinding;

// A unit of work fired by a signal. The binder creates (or takes from its pool) a command, injects it,
// hands it the dispatch's values, runs Execute and ends the command when Execute returns, unless the
// command retained itself. A retained command keeps itself alive until it is released, so callbacks that
// hold a shared pointer to it (SharedFromThis) find it alive even after it ended, and HasEnded says so.
class Command : public Injectable
{
public:
    Command() = default;
    ~Command() override = default;

    virtual void Execute() = 0;
    // Keeps the command alive after Execute returns.
    virtual void Retain();
    // Ends a retained command (a pooled one goes back to its pool).
    virtual void Release();
    // Returns a pooled command to its pool; the binder calls it when a pooled command ends.
    virtual void Restore();
    // Ends the command as failed.
    virtual void Fail();
    // Marks the command as cancelled; it still ends through Release.
    virtual void Cancel();

    bool IsRetained() const { return _retained; }
    bool IsCancelled() const { return _cancelled; }
    bool HasFailed() const { return _failed; }
    bool HasEnded() const { return _ended; }
    // True once a pooled command has been restored, until it is used again.
    bool IsClean() const { return _clean; }
    bool IsPooled() const { return _pooled; }
    // The name of the command's class without namespaces ("TickCommand"); set when the binder creates it.
    std::string_view ClassName() const { return _className; }

private:
    friend class CommandBinding;

    // Binder side: run once per dispatch.
    void Run();
    void End();
    void PrepareForReuse();

    std::shared_ptr<Command> _self;
    std::string_view _className;
    bool _retained = false;
    bool _cancelled = false;
    bool _failed = false;
    bool _ended = false;
    bool _clean = false;
    bool _pooled = false;
    bool _executing = false;
};

}  // namespace vexa::platform
