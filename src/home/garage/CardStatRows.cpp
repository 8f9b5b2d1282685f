/*
 * Keeps the three texts of each stat row as references below this component's object: SetRows
 * records them, Awake resolves them, and At hands them out as plain pointers, which ShowRow uses
 * in turn.
 */
#include "home/garage/CardStatRows.h"

#include "platform/core/GameObject.h"

namespace vexa::game::home::garage
{

void CardStatRows::SetRows(const std::vector<Row>& rows)
{
    _rows.clear();
    _rows.reserve(rows.size());
    for (const Row& row : rows)
    {
        Place& place = _rows.emplace_back();
        place.Label.Set(row.Label, GetGameObject());
        place.Upgrade.Set(row.Upgrade, GetGameObject());
        place.Value.Set(row.Value, GetGameObject());
    }
}

void CardStatRows::Awake()
{
    for (Place& place : _rows)
    {
        place.Label.Resolve(GetGameObject());
        place.Upgrade.Resolve(GetGameObject());
        place.Value.Resolve(GetGameObject());
    }
}

CardStatRows::Row CardStatRows::At(std::size_t index) const
{
    // An index past the end gives a row of three null pointers, so ShowRow does nothing for it and
    // other callers have to check before use.
    if (index >= _rows.size()) return {};
    const Place& place = _rows[index];
    return {place.Label.Get(), place.Upgrade.Get(), place.Value.Get()};
}

void CardStatRows::ShowRow(std::size_t index, bool shown)
{
    const Row row = At(index);
    for (vexa::platform::Text* text : {row.Label, row.Upgrade, row.Value})
        if (text != nullptr) text->SetEnabled(shown);
}

}  // namespace vexa::game::home::garage
