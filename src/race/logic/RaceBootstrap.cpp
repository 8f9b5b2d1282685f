/*
 * Keeps the presentation's bindings from construction and hands them to the Race context when
 * Start runs.
 */
#include "race/logic/RaceBootstrap.h"

namespace vexa::game::race::logic
{

RaceBootstrap::RaceBootstrap(RaceContext::PresentationBindings presentation)
    : _presentation(std::move(presentation))
{
}

void RaceBootstrap::Start() { StartContext<RaceContext>(_presentation); }

}  // namespace vexa::game::race::logic
