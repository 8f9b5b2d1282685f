#pragma once

#include "data/rows/RowMemory.h"

#include <memory>

namespace vexa::game
{

// A nested row owned by the row that holds it: built when it is first read or edited, it reads as a row of
// defaults (id 0) until then, so a row whose server row names few of its nested rows builds and frees only
// those. A copy of the holding row copies it. Reads go through `->` and `*`, writes through Edit().
template <typename Row>
class NestedRow
{
public:
    NestedRow() = default;
    NestedRow(const NestedRow& other)
        : _row(other._row ? Owned(RowMemory::New<Row>(*other._row)) : nullptr)
    {
    }
    NestedRow(NestedRow&&) noexcept = default;
    NestedRow& operator=(const NestedRow& other)
    {
        if (this != &other) _row = other._row ? Owned(RowMemory::New<Row>(*other._row)) : nullptr;
        return *this;
    }
    NestedRow& operator=(NestedRow&&) noexcept = default;

    const Row& operator*() const { return _row ? *_row : Defaults(); }
    const Row* operator->() const { return &**this; }

    // The row itself, built with its defaults if it was not yet.
    Row& Edit()
    {
        if (!_row) _row = Owned(RowMemory::New<Row>());
        return *_row;
    }

    // Whether the row was read or edited: until then it is the shared row of defaults.
    bool IsBuilt() const { return _row != nullptr; }

private:
    static const Row& Defaults()
    {
        static const Row defaults{};
        return defaults;
    }

    using Owned = std::unique_ptr<Row, RowDelete>;
    Owned _row;
};

}  // namespace vexa::game
