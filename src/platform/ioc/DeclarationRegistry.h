#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ioc/Declarations.h"

namespace vexa::platform
{

// Every declaration block of the program, keyed by its ioc namespace text. Blocks register themselves
// during static initialisation; link the libraries that hold them with vexa_link_whole so that the linker
// keeps them.
class DeclarationRegistry
{
public:
    using Block = void (*)(Declarations&);

    static DeclarationRegistry& Instance();

    void Add(std::string_view name, std::string_view file, int line, Block block);
    // The blocks of `name` and of the namespaces below it, ordered by namespace, file and line so that the
    // order does not depend on the order of linking.
    std::vector<const Declarations*> Scan(std::string_view name);

    // "A.B" is within "A" and "A.B", but "A.BC" is not within "A.B".
    static bool IsWithin(std::string_view candidate, std::string_view name);

private:
    struct Entry
    {
        std::string name;
        std::string file;
        int line = 0;
        Block block = nullptr;
        std::unique_ptr<Declarations> built;
    };

    std::vector<Entry> _entries;
    bool _sorted = true;
};

// Registers one declaration block; made by VEXA_IOC_DECLARE.
struct DeclarationRegistrar
{
    DeclarationRegistrar(std::string_view name, std::string_view file, int line,
                         DeclarationRegistry::Block block)
    {
        DeclarationRegistry::Instance().Add(name, file, line, block);
    }
};

}  // namespace vexa::platform

#define VEXA_IOC_CONCAT_INNER(a, b) a##b
#define VEXA_IOC_CONCAT(a, b) VEXA_IOC_CONCAT_INNER(a, b)

// A block of declarations of the ioc namespace `name`, written in the .cpp of the classes it concerns:
//     VEXA_IOC_DECLARE("VEXA.Game.Main.Config")
//     {
//         declare.Fires<TickSignal, TickCommand>(CommandOptions::Pooled | CommandOptions::CrossContext);
//     }
// The block's names take a number of their own, not the line: a unity build compiles several sources in one
// unit, and two blocks may stand on the same line of different files.
#define VEXA_IOC_DECLARE(name) VEXA_IOC_DECLARE_NUMBERED(name, __COUNTER__)
#define VEXA_IOC_DECLARE_NUMBERED(name, number)                                                    \
    static void VEXA_IOC_CONCAT(VexaIocBlock, number)(::vexa::platform::Declarations & declare);   \
    static const ::vexa::platform::DeclarationRegistrar VEXA_IOC_CONCAT(vexaIocRegistrar, number){ \
        name, __FILE__, __LINE__, &VEXA_IOC_CONCAT(VexaIocBlock, number)};                         \
    static void VEXA_IOC_CONCAT(VexaIocBlock, number)(::vexa::platform::Declarations & declare)
