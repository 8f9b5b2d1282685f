/*
 * Lets code visit every field of a parts struct without naming the fields. ViewPartCount finds the
 * number of fields at compile time by trying one initialiser, then two, and so on, until the
 * struct accepts them. ForEachViewPart picks the branch for that number, binds the fields by
 * reference and hands them to the visitor one by one. ViewWithParts uses it on a copied view,
 * first to unresolve the parts and later to resolve them.
 */
#pragma once

#include "framework/views/ViewPart.h"

#include <cstddef>
#include <utility>

// The fields of a parts struct, found without listing them: a struct of N parts is built from exactly N
// part initialisers, and structured bindings then reach each field.
namespace vexa::game::detail
{
// Stands for any part when a parts struct is counted.
struct AnyViewPart
{
    template <typename T>
    operator ViewPart<T>() const;
};

// True when `TParts` can be brace-initialised from as many parts as there are indices. The index
// values don't matter, only how many there are.
template <typename TParts, std::size_t... Index>
constexpr bool InitialisedByParts(std::index_sequence<Index...>)
{
    // The comma expression drops the index and leaves one AnyViewPart per index, so three indices
    // test `TParts{any, any, any}`. An initialiser that doesn't fit makes the result false instead
    // of stopping the build.
    return requires { TParts{(static_cast<void>(Index), AnyViewPart{})...}; };
}

// Has to match the last branch of ForEachViewPart. That chain has no final else, so a count
// allowed here but without a branch would compile and visit nothing, leaving a copied view's parts
// pointing at the original's.
inline constexpr std::size_t MaxViewParts = 32;

// A parts struct takes exactly as many parts as it has fields: fewer leave a part without its target,
// more are too many.
template <typename TParts, std::size_t Count = 1>
constexpr std::size_t ViewPartCount()
{
    // Tested before the initialisers, as this is what ends the recursion when no count fits. A
    // struct without fields ends up here too, since the search starts at one.
    if constexpr (Count > MaxViewParts)
    {
        // The condition depends on `Count`, so it fails only when this branch is instantiated, at
        // 33.
        static_assert(Count <= MaxViewParts, "a parts struct holds only ViewPart fields, at most 32 of them");
        return 0;
    }
    else if constexpr (InitialisedByParts<TParts>(std::make_index_sequence<Count>{}))
        return Count;
    else
        return ViewPartCount<TParts, Count + 1>();
}

// Calls `visit` with every field of a parts struct, in declaration order.
template <typename TParts, typename TVisit>
void ForEachViewPart(TParts& parts, TVisit&& visit)
{
    // For a struct of two parts, one initialiser is refused because ViewPart has no default
    // constructor for the second field; two are accepted, so `Count` is 2.
    constexpr std::size_t Count = ViewPartCount<TParts>();
    // The fold over the comma operator runs strictly from left to right, which gives the
    // declaration order. `visit` is held by reference and called once per field, so state it
    // gathers, such as `found` in ViewWithParts::Parts, carries over from one field to the next.
    const auto visitAll = [&visit](auto&... each) { (visit(each), ...); };
    if constexpr (Count == 1)
    {
        // `auto&` binds to the caller's struct, not to a copy, so what the visitor changes in a
        // part stays changed.
        auto& [p0] = parts;
        visitAll(p0);
    }
    else if constexpr (Count == 2)
    {
        // A structured binding must name exactly as many fields as the struct has, hence one
        // branch per count. The branches not chosen are discarded before they are instantiated, so
        // their bindings never meet a struct of the wrong size.
        auto& [p0, p1] = parts;
        visitAll(p0, p1);
    }
    else if constexpr (Count == 3)
    {
        auto& [p0, p1, p2] = parts;
        visitAll(p0, p1, p2);
    }
    else if constexpr (Count == 4)
    {
        auto& [p0, p1, p2, p3] = parts;
        visitAll(p0, p1, p2, p3);
    }
    else if constexpr (Count == 5)
    {
        auto& [p0, p1, p2, p3, p4] = parts;
        visitAll(p0, p1, p2, p3, p4);
    }
    else if constexpr (Count == 6)
    {
        auto& [p0, p1, p2, p3, p4, p5] = parts;
        visitAll(p0, p1, p2, p3, p4, p5);
    }
    else if constexpr (Count == 7)
    {
        auto& [p0, p1, p2, p3, p4, p5, p6] = parts;
        visitAll(p0, p1, p2, p3, p4, p5, p6);
    }
    else if constexpr (Count == 8)
    {
        auto& [p0, p1, p2, p3, p4, p5, p6, p7] = parts;
        visitAll(p0, p1, p2, p3, p4, p5, p6, p7);
    }
    else if constexpr (Count == 9)
    {
        auto& [p0, p1, p2, p3, p4, p5, p6, p7, p8] = parts;
        visitAll(p0, p1, p2, p3, p4, p5, p6, p7, p8);
    }
    else if constexpr (Count == 10)
    {
        auto& [p0, p1, p2, p3, p4, p5, p6, p7, p8, p9] = parts;
        visitAll(p0, p1, p2, p3, p4, p5, p6, p7, p8, p9);
    }
    else if constexpr (Count == 11)
    {
        auto& [p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10] = parts;
        visitAll(p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10);
    }
    else if constexpr (Count == 12)
    {
        auto& [p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11] = parts;
        visitAll(p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11);
    }
    else if constexpr (Count == 13)
    {
        auto& [p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12] = parts;
        visitAll(p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12);
    }
    else if constexpr (Count == 14)
    {
        auto& [p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13] = parts;
        visitAll(p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13);
    }
    else if constexpr (Count == 15)
    {
        auto& [p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14] = parts;
        visitAll(p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14);
    }
    else if constexpr (Count == 16)
    {
        auto& [p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15] = parts;
        visitAll(p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15);
    }
    else if constexpr (Count == 17)
    {
        auto& [p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16] = parts;
        visitAll(p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16);
    }
    else if constexpr (Count == 18)
    {
        auto& [p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17] = parts;
        visitAll(p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17);
    }
    else if constexpr (Count == 19)
    {
        auto& [p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18] = parts;
        visitAll(p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18);
    }
    else if constexpr (Count == 20)
    {
        // From here on the names wrap onto a second line; a name missing from the binding stops
        // the build, but one missing from the visitAll call below it would leave that field
        // unvisited.
        auto& [p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18, p19] =
            parts;
        visitAll(p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18, p19);
    }
    else if constexpr (Count == 21)
    {
        auto& [p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18, p19,
               p20] = parts;
        visitAll(p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18, p19,
                 p20);
    }
    else if constexpr (Count == 22)
    {
        auto& [p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18, p19, p20,
               p21] = parts;
        visitAll(p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18, p19,
                 p20, p21);
    }
    else if constexpr (Count == 23)
    {
        auto& [p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18, p19, p20,
               p21, p22] = parts;
        visitAll(p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18, p19,
                 p20, p21, p22);
    }
    else if constexpr (Count == 24)
    {
        auto& [p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18, p19, p20,
               p21, p22, p23] = parts;
        visitAll(p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18, p19,
                 p20, p21, p22, p23);
    }
    else if constexpr (Count == 25)
    {
        auto& [p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18, p19, p20,
               p21, p22, p23, p24] = parts;
        visitAll(p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18, p19,
                 p20, p21, p22, p23, p24);
    }
    else if constexpr (Count == 26)
    {
        auto& [p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18, p19, p20,
               p21, p22, p23, p24, p25] = parts;
        visitAll(p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18, p19,
                 p20, p21, p22, p23, p24, p25);
    }
    else if constexpr (Count == 27)
    {
        auto& [p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18, p19, p20,
               p21, p22, p23, p24, p25, p26] = parts;
        visitAll(p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18, p19,
                 p20, p21, p22, p23, p24, p25, p26);
    }
    else if constexpr (Count == 28)
    {
        auto& [p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18, p19, p20,
               p21, p22, p23, p24, p25, p26, p27] = parts;
        visitAll(p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18, p19,
                 p20, p21, p22, p23, p24, p25, p26, p27);
    }
    else if constexpr (Count == 29)
    {
        auto& [p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18, p19, p20,
               p21, p22, p23, p24, p25, p26, p27, p28] = parts;
        visitAll(p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18, p19,
                 p20, p21, p22, p23, p24, p25, p26, p27, p28);
    }
    else if constexpr (Count == 30)
    {
        auto& [p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18, p19, p20,
               p21, p22, p23, p24, p25, p26, p27, p28, p29] = parts;
        visitAll(p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18, p19,
                 p20, p21, p22, p23, p24, p25, p26, p27, p28, p29);
    }
    else if constexpr (Count == 31)
    {
        auto& [p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18, p19, p20,
               p21, p22, p23, p24, p25, p26, p27, p28, p29, p30] = parts;
        visitAll(p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18, p19,
                 p20, p21, p22, p23, p24, p25, p26, p27, p28, p29, p30);
    }
    else if constexpr (Count == 32)
    {
        // The largest struct accepted: p0 to p31 are 32 names. A further branch goes after this
        // one, together with a higher MaxViewParts and a new limit in the assertion's message.
        auto& [p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18, p19, p20,
               p21, p22, p23, p24, p25, p26, p27, p28, p29, p30, p31] = parts;
        visitAll(p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18, p19,
                 p20, p21, p22, p23, p24, p25, p26, p27, p28, p29, p30, p31);
    }
}
}  // namespace vexa::game::detail
