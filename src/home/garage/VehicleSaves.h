#pragma once

#include "data/rows/CardRows.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace vexa::game::home::garage
{

// The car saves of one Home context: one in flight at a time. A save asked for while one waits is kept,
// replacing a kept save of the same car (the latest state of each car goes out), and is sent once the
// waiting one has answered, cars in the order they were last asked for. No save is dropped, so items bought
// while a save waits reach the server.
class VehicleSaves
{
public:
    // True when the save goes out now; false when it was kept.
    bool Start(std::shared_ptr<VehicleEntity> vehicle)
    {
        if (!_waiting)
        {
            _waiting = true;
            return true;
        }
        std::erase_if(_kept, [&vehicle](const auto& kept) { return kept->id == vehicle->id; });
        _kept.push_back(std::move(vehicle));
        return false;
    }

    bool IsWaiting() const { return _waiting; }
    std::size_t Kept() const { return _kept.size(); }

    // The waiting save answered: the next one to send, or none. Whoever sends it starts it again.
    std::shared_ptr<VehicleEntity> Finish()
    {
        _waiting = false;
        if (_kept.empty()) return nullptr;
        auto next = std::move(_kept.front());
        _kept.erase(_kept.begin());
        return next;
    }

private:
    bool _waiting = false;
    std::vector<std::shared_ptr<VehicleEntity>> _kept;
};

}  // namespace vexa::game::home::garage
