#pragma once

#include "data/stores/IEntityModel.h"

#include <cstdint>
#include <memory>

namespace vexa::game
{

class CollectionCardEntity;

// Look-ups across the rows of a store that more than one area needs.
class ModelUtils
{
public:
    // The first collection card whose nested card row has this id (the card's id, not the collection
    // card's), or none.
    static std::shared_ptr<CollectionCardEntity> GetCollectionCardEntityByCardId(const IEntityModel& model,
                                                                                 std::uint32_t cardId);
};

}  // namespace vexa::game
