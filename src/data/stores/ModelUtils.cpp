/*
 * Linear search of a store's rows by the id of a nested card, which is not the row id the store
 * looks rows up by. The cast skips rows of other classes.
 */
#include "data/stores/ModelUtils.h"

#include "data/rows/CardRows.h"

namespace vexa::game
{

std::shared_ptr<CollectionCardEntity> ModelUtils::GetCollectionCardEntityByCardId(const IEntityModel& model,
                                                                                  std::uint32_t cardId)
{
    for (const auto& entity : model.Entities())
        if (auto card = std::dynamic_pointer_cast<CollectionCardEntity>(entity);
            card != nullptr && card->v_card->id == cardId)
            return card;
    return nullptr;
}

}  // namespace vexa::game
