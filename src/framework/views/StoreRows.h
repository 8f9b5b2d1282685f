#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace vexa::game
{

// Typed reads of a store that may be missing (an injected store left unbound, a row list that was not
// sent): `store` is anything pointer-like whose target has GetElement<TRow>() (the entity models, the team
// model, an entity list). A missing store reads as one without such rows.

// The first row of that class, or null.
template <typename TRow, typename TStore>
std::shared_ptr<TRow> RowOf(const TStore& store)
{
    return store ? store->template GetElement<TRow>() : nullptr;
}

// The first row of that class with that id, or null.
template <typename TRow, typename TStore>
std::shared_ptr<TRow> RowOf(const TStore& store, std::uint32_t id)
{
    return store ? store->template GetElementById<TRow>(id) : nullptr;
}

// Every row of that class, in the store's order.
template <typename TRow, typename TStore>
std::vector<std::shared_ptr<TRow>> RowsOf(const TStore& store)
{
    return store ? store->Entities().template OfType<TRow>() : std::vector<std::shared_ptr<TRow>>{};
}

}  // namespace vexa::game
