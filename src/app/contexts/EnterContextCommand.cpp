/*
 * Defines an enter step that does nothing, so subclasses need not call it.
 */
#include "app/contexts/EnterContextCommand.h"

namespace vexa::game::contexts
{

void EnterContextCommand::Execute() {}

}  // namespace vexa::game::contexts
