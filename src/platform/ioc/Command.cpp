#include "platform/ioc/Command.h"

namespace vexa::platform
{

void Command::Retain()
{
    _retained = true;
    _self = SharedFromThis<Command>();
}

void Command::Release()
{
    _retained = false;
    // Dropping the self reference may be the last one; `keep` holds the object until this call returns.
    std::shared_ptr<Command> keep = std::move(_self);
    if (!_executing) End();
}

void Command::Restore() { _clean = true; }

void Command::Fail()
{
    _failed = true;
    Release();
}

void Command::Cancel() { _cancelled = true; }

void Command::Run()
{
    std::shared_ptr<Command> keep = SharedFromThis<Command>();
    _executing = true;
    Execute();
    _executing = false;
    if (!_retained) End();
}

void Command::End()
{
    if (_ended) return;
    _ended = true;
    if (_pooled) Restore();
}

void Command::PrepareForReuse()
{
    _retained = false;
    _cancelled = false;
    _failed = false;
    _ended = false;
    _clean = false;
}

}  // namespace vexa::platform
