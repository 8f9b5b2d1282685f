/*
 * Formats a power-up activation as one line of text, leaving out the car id, stamp, cascade and
 * level.
 */
#include "race/logic/messages/CarStatsVos.h"

#include "framework/localisation/Translator.h"

namespace vexa::game::race::logic
{

std::string PowerUpActivationStatsVo::ToString() const
{
    return Translator::Format("id: {0}, powerUpId: {1}, delay: {2}, mirrored: {3}", id, power_up_id, delay,
                              mirrored);
}

}  // namespace vexa::game::race::logic
