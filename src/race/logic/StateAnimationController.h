#pragma once

#include "race/logic/IStateAnimationController.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace vexa::game::race::logic
{

// Keeps the race-wide state frames it is handed until a reset; the state events fill this class.
class StateAnimationController : public IStateAnimationController
{
public:
    using Interface = IStateAnimationController;

    void Init() override {}
    void Update() override {}
    void Reset() override { Items.clear(); }
    void HandleCarStateAnimationData(std::int32_t messageType,
                                     const std::vector<std::uint8_t>& message) override
    {
        Items.push_back({messageType, message});
    }

    struct Item
    {
        std::int32_t MessageType;
        std::vector<std::uint8_t> Message;
    };
    // Received since the last reset.
    std::vector<Item> Items;
};

}  // namespace vexa::game::race::logic
