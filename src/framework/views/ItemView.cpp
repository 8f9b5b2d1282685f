#include "framework/views/ItemView.h"

namespace vexa::game
{

// The integer rows are compiled once here; reference rows are made where their item type is known.
template class ItemView<std::int32_t>;
template class ItemView<std::uint32_t>;

}  // namespace vexa::game
