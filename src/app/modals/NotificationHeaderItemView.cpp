/*
 * Holds the one explicit instantiation that the header's extern template declaration refers to.
 */
#include "app/modals/NotificationHeaderItemView.h"

namespace vexa::game::modals
{

template class NotificationHeaderItemView<EntityPtr>;

}  // namespace vexa::game::modals
