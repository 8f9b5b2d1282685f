#include "data/rows/Entity.h"

#include <stdexcept>

namespace vexa::game
{

DateTime ParseStamp(std::string_view stamp)
{
    if (stamp.empty()) return DateTime::MinValue();
    auto parsed = DateTime::ParseIso8601(stamp);
    if (!parsed) throw std::runtime_error("invalid time stamp '" + std::string(stamp) + "'");
    return *parsed;
}

}  // namespace vexa::game
