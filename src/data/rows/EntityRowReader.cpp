#include "data/rows/EntityRowReader.h"

#include "data/rows/EntityTypeMapper.h"
#include "platform/core/Log.h"

#include <exception>

namespace vexa::game
{

EntityList EntityRowReader::ReadTables(simdjson::dom::object tables)
{
    EntityList result;
    // Room for every row at once: a login's tables together hold thousands.
    std::size_t rowCount = 0;
    for (auto table : tables)
    {
        simdjson::dom::array rows;
        if (EntityTypeMapper::GetEntityTypeByName(table.key) != nullptr &&
            table.value["rows"].get_array().get(rows) == simdjson::SUCCESS)
            rowCount += rows.size();
    }
    result.reserve(rowCount);
    for (auto table : tables)
    {
        simdjson::dom::object tableObject;
        if (table.value.get_object().get(tableObject) != simdjson::SUCCESS) continue;
        simdjson::dom::array rows;
        if (tableObject["rows"].get_array().get(rows) != simdjson::SUCCESS) continue;
        // Looked up once for the table, not for each of its rows.
        const auto factory = EntityTypeMapper::GetEntityTypeByName(table.key);
        if (factory == nullptr) continue;
        for (auto element : rows)
        {
            simdjson::dom::object row;
            if (element.get_object().get(row) != simdjson::SUCCESS) continue;
            if (EntityPtr entity = Read(factory, row)) result.push_back(std::move(entity));
        }
    }
    return result;
}

EntityPtr EntityRowReader::ReadRow(std::string_view tableName, simdjson::dom::object row)
{
    const auto factory = EntityTypeMapper::GetEntityTypeByName(tableName);
    if (factory == nullptr) return nullptr;
    return Read(factory, row);
}

EntityPtr EntityRowReader::Read(EntityTypeMapper::Factory factory, simdjson::dom::object row)
{
    EntityPtr entity = factory();
    std::string error;
    try
    {
        if (entity->ReadRow(row, error))
        {
            entity->AfterRead();
            return entity;
        }
    }
    catch (const std::exception& failure)
    {
        error = failure.what();
    }
    vexa::platform::Log::Error("Entity instantiation failed for: {}{}", entity->TypeName(), error);
    return nullptr;
}

}  // namespace vexa::game
