#include "platform/ioc/CommandBinding.h"

#include "platform/ioc/Injector.h"

namespace vexa::platform
{

CommandBinding::CommandBinding(std::weak_ptr<Injector> injector, std::weak_ptr<SignalBase> signal,
                               std::type_index commandType, std::string_view className, Factory factory,
                               CommandOptions options)
    : _injector(std::move(injector))
    , _signal(std::move(signal))
    , _commandType(commandType)
    , _className(className)
    , _factory(std::move(factory))
    , _options(options)
{
}

void CommandBinding::Fire(const std::vector<PayloadValue>& payload)
{
    // A fire-once binding is gone before its command runs, so a dispatch from inside Execute finds none.
    if (HasOption(_options, CommandOptions::Once)) Detach();
    std::shared_ptr<Command> command =
        HasOption(_options, CommandOptions::Pooled) ? TakeFromPool() : Create();
    if (command == nullptr) return;
    command->AssignPayload(payload);
    command->Run();
}

std::shared_ptr<Command> CommandBinding::Create()
{
    std::shared_ptr<Injector> injector = _injector.lock();
    if (injector == nullptr) return nullptr;
    std::shared_ptr<Command> command = _factory();
    command->_className = _className;
    command->_pooled = HasOption(_options, CommandOptions::Pooled);
    injector->InjectInto(*command);
    return command;
}

std::shared_ptr<Command> CommandBinding::TakeFromPool()
{
    // A restored command is reused only when nothing else holds it any more: a late callback of its last
    // run must never meet it running again for someone else.
    for (const std::shared_ptr<Command>& pooled : _pool)
        if (pooled->IsClean() && pooled.use_count() == 1)
        {
            pooled->PrepareForReuse();
            return pooled;
        }
    std::shared_ptr<Command> command = Create();
    if (command != nullptr) _pool.push_back(command);
    return command;
}

}  // namespace vexa::platform
