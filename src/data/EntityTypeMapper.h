#pragma once

#include "data/EntityList.h"

#include <functional>
#include <string_view>

namespace vexa::game
{

// The one place where a server table name is mapped to its row class.
class EntityTypeMapper
{
public:
    using Factory = EntityPtr (*)();

    // Exact, case-sensitive; an unknown table gives none.
    static Factory GetEntityTypeByName(std::string_view tableName);
    static std::size_t KnownTableCount();
};

}  // namespace vexa::game
