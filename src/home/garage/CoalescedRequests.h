#pragma once

#include <map>
#include <optional>
#include <utility>

namespace vexa::game::home::garage
{

// One request of a kind in flight at a time. A request made while one waits is kept, the latest of its key
// replacing an earlier one, and goes out once the waiting one has answered, the keys in their order. A
// request is thus never dropped, and the last one asked for is the last one sent.
template <typename TKey, typename TRequest>
class CoalescedRequests
{
public:
    // True when the request goes out now (it is then the one in flight); false when it was kept.
    bool Start(const TKey& key, TRequest request)
    {
        if (!_waiting)
        {
            _waiting = true;
            return true;
        }
        _kept.insert_or_assign(key, std::move(request));
        return false;
    }

    // Whether a later request of that key is kept.
    bool Holds(const TKey& key) const { return _kept.contains(key); }
    bool IsWaiting() const { return _waiting; }

    // The one in flight answered. The next request to send, taken out of those kept; none leaves the kind
    // idle. Whoever sends it starts it again.
    std::optional<std::pair<TKey, TRequest>> Finish()
    {
        _waiting = false;
        if (_kept.empty()) return std::nullopt;
        auto next = _kept.extract(_kept.begin());
        return std::make_pair(std::move(next.key()), std::move(next.mapped()));
    }

private:
    bool _waiting = false;
    std::map<TKey, TRequest> _kept;
};

}  // namespace vexa::game::home::garage
