/*
 * An empty base step that the Home and Login entry commands call first.
 */
#include "app/EnterContextCommand.h"

namespace vexa::game
{

void EnterContextCommand::Execute() {}

}  // namespace vexa::game
