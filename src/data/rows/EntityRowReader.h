#pragma once

#include "data/rows/EntityList.h"
#include "data/rows/EntityTypeMapper.h"

#include <simdjson.h>

namespace vexa::game
{

// Turns the tables of a reply ("payload" or "notification": {Table: {"rows": [...]}}) into rows.
class EntityRowReader
{
public:
    // Rows in reply order. Unknown tables, tables without a "rows" array and non-object rows are skipped;
    // a row that cannot be read is logged and skipped.
    static EntityList ReadTables(simdjson::dom::object tables);
    // One row of a known table, or none when it cannot be read (logged).
    static EntityPtr ReadRow(std::string_view tableName, simdjson::dom::object row);

private:
    static EntityPtr Read(EntityTypeMapper::Factory factory, simdjson::dom::object row);
};

}  // namespace vexa::game
