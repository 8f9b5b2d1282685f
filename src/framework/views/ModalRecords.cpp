/*
 * Gives the virtual destructor of the modal records one out-of-line definition.
 */
#include "framework/views/ModalRecords.h"

namespace vexa::game
{

Modal::~Modal() = default;

}  // namespace vexa::game
