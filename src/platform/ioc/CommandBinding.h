#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/ioc/Command.h"
#include "platform/ioc/CommandOptions.h"
#include "platform/ioc/Injectable.h"
#include "platform/ioc/SignalBase.h"

namespace vexa::platform
{

class Injector;

// One signal-to-command binding of a context: creates, pools and runs the commands of one command class
// for one signal instance.
class CommandBinding
{
public:
    using Factory = std::function<std::shared_ptr<Command>()>;

    CommandBinding(std::weak_ptr<Injector> injector, std::weak_ptr<SignalBase> signal,
                   std::type_index commandType, std::string_view className, Factory factory,
                   CommandOptions options);
    CommandBinding(const CommandBinding&) = delete;
    CommandBinding& operator=(const CommandBinding&) = delete;

    // Runs the command for one dispatch carrying `payload`.
    void Fire(const std::vector<PayloadValue>& payload);
    // Takes the binding's listener off its signal.
    void Detach() { _connection.Disconnect(); }

    void SetConnection(SignalConnection connection) { _connection = std::move(connection); }
    bool IsAttached() const { return _connection.IsConnected(); }
    const std::weak_ptr<SignalBase>& Signal() const { return _signal; }
    std::type_index CommandType() const { return _commandType; }
    CommandOptions Options() const { return _options; }
    std::size_t PoolSize() const { return _pool.size(); }

private:
    std::shared_ptr<Command> Create();
    std::shared_ptr<Command> TakeFromPool();

    std::weak_ptr<Injector> _injector;
    std::weak_ptr<SignalBase> _signal;
    std::type_index _commandType;
    std::string_view _className;
    Factory _factory;
    CommandOptions _options;
    SignalConnection _connection;
    std::vector<std::shared_ptr<Command>> _pool;
};

}  // namespace vexa::platform
