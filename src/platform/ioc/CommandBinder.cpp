/*
 * Keeps a context's list of command bindings, dropping dead entries lazily on each look-up rather
 * than when they die.
 */
#include "platform/ioc/CommandBinder.h"

#include <algorithm>

namespace vexa::platform
{

CommandBinder::CommandBinder(std::weak_ptr<Injector> injector)
    : _injector(std::move(injector))
{
}

CommandBinder::~CommandBinder() { UnbindAll(); }

void CommandBinder::UnbindAll()
{
    // The member list is emptied before the first Detach, so no half-detached entry can be found
    // through it.
    auto bindings = std::move(_bindings);
    _bindings.clear();
    for (Entry& entry : bindings) entry.binding->Detach();
}

const CommandBinding* CommandBinder::Find(std::type_index signalType, std::type_index commandType) const
{
    // Pruning first lets Bind add a pair again once its fire-once binding has fired.
    Prune();
    for (const Entry& entry : _bindings)
        if (entry.signalType == signalType && entry.binding->CommandType() == commandType)
            return entry.binding.get();
    return nullptr;
}

void CommandBinder::Prune() const
{
    // Fire-once bindings detach themselves when they fire; forget them.
    std::erase_if(_bindings, [](const Entry& entry) {
        std::shared_ptr<SignalBase> signal = entry.binding->Signal().lock();
        return signal == nullptr || !entry.binding->IsAttached();
    });
}

}  // namespace vexa::platform
