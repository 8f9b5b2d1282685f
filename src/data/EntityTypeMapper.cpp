#include "data/EntityTypeMapper.h"

#include "data/AccountRows.h"
#include "data/HomeShellRows.h"
#include "data/ServerConfigRows.h"

#include <string>
#include <unordered_map>

namespace vexa::game
{
namespace
{
template <typename Row>
EntityPtr Make()
{
    return std::make_shared<Row>();
}

template <typename... Rows>
std::unordered_map<std::string_view, EntityTypeMapper::Factory> Table()
{
    return {{Rows::TableName, &Make<Rows>}...};
}

// Row classes that are not tables of their own ("CardCompensation" only arrives nested) are left out, so
// rows arriving under their names are skipped.
const std::unordered_map<std::string_view, EntityTypeMapper::Factory>& Known()
{
    static const auto table =
        Table<UserEntity, AccountingEntity, AccountingExceptionEntity, LoginExceptionEntity, LoginTokenEntity,
              PreconditionExceptionEntity, ZentravoxEntity, GatewayEntity, GeneralConfigEntity, AdSaleRewardConfigEntity,
              AccountingConfigEntity, CarConfigEntity, MarketingConfigEntity, SeasonConfigEntity, UrlConfigEntity,
              ResultTeamMemberPerformanceEntity>();
    return table;
}
}  // namespace

EntityTypeMapper::Factory EntityTypeMapper::GetEntityTypeByName(std::string_view tableName)
{
    auto found = Known().find(tableName);
    return found == Known().end() ? nullptr : found->second;
}

std::size_t EntityTypeMapper::KnownTableCount() { return Known().size(); }

}  // namespace vexa::game
