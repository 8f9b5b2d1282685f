#include "platform/ioc/SignalBase.h"

#include <algorithm>
#include <atomic>

namespace vexa::platform
{
namespace
{
std::uint64_t NextListenerId()
{
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1);
}
}  // namespace

SignalBase::SignalBase()
    : _lifeToken(std::make_shared<char>(0))
{
}

SignalBase::~SignalBase() = default;

SignalBase::OwnerLife SignalBase::LifeOf(std::weak_ptr<const void> life)
{
    OwnerLife result;
    result.kind = OwnerLife::Kind::Shared;
    result.shared = std::move(life);
    return result;
}

ListenerToken SignalBase::Add(std::shared_ptr<Entry> entry)
{
    if (entry->method.type != nullptr)
        for (const std::shared_ptr<Entry>& existing : _entries)
            if (!existing->removed && existing->owner == entry->owner && existing->method == entry->method)
                return existing->token;
    entry->token = ListenerToken{NextListenerId()};
    _entries.push_back(std::move(entry));
    return _entries.back()->token;
}

bool SignalBase::RemoveListener(ListenerToken token)
{
    return token.IsValid() && RemoveWhere([&](const Entry& entry) { return entry.token == token; });
}

void SignalBase::RemoveAllListeners()
{
    for (const std::shared_ptr<Entry>& entry : _entries) entry->removed = true;
    _entries.clear();
}

std::size_t SignalBase::ListenerCount() const
{
    std::shared_ptr<const void> keepOwner;
    return static_cast<std::size_t>(std::count_if(_entries.begin(), _entries.end(), [&](const auto& entry) {
        return !entry->removed && IsOwnerAlive(*entry, keepOwner);
    }));
}

bool SignalBase::IsOwnerAlive(const Entry& entry, std::shared_ptr<const void>& keepOwner)
{
    switch (entry.life.kind)
    {
        case OwnerLife::Kind::None: return true;
        case OwnerLife::Kind::Shared: keepOwner = entry.life.shared.lock(); return keepOwner != nullptr;
        case OwnerLife::Kind::SceneObject: return !entry.life.sceneObject.IsMissing();
    }
    return true;
}

void SignalBase::Prune()
{
    std::erase_if(_entries, [](const std::shared_ptr<Entry>& entry) { return entry->removed; });
}

}  // namespace vexa::platform
