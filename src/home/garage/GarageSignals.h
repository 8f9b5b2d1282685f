#pragma once

#include "platform/ioc/Signal.h"

#include <cstdint>
#include <vector>

namespace vexa::game::home::garage
{

// A deck preset the server accepted: the preset and its card ids, in deck-slot order. The pages keep what
// the server holds, so that a refused save shows it again.
class CardDeckSavedSignal : public vexa::platform::Signal<std::int32_t, std::vector<std::uint32_t>>
{
};
class PerkDeckSavedSignal : public vexa::platform::Signal<std::int32_t, std::vector<std::uint32_t>>
{
};

}  // namespace vexa::game::home::garage
