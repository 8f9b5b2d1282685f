#pragma once

#include "data/rows/EntityList.h"

#include <functional>
#include <string_view>
#include <vector>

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
    // Every known table name, in no particular order.
    static std::vector<std::string_view> KnownTableNames();
};

}  // namespace vexa::game
