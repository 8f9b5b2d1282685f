/*
 * Explicitly instantiates the view template for EntityPtr in this translation unit.
 */
#include "app/NotificationHeaderItemView.h"

namespace vexa::game
{

template class NotificationHeaderItemView<EntityPtr>;

}  // namespace vexa::game
