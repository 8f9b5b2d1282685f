/*
 * Collects declaration blocks as registrars add them and runs each when a scan first matches its
 * namespace. Scan re-sorts after additions and returns the built declarations, which later scans
 * reuse.
 */
#include "platform/ioc/DeclarationRegistry.h"

#include <algorithm>
#include <tuple>

namespace vexa::platform
{

DeclarationRegistry& DeclarationRegistry::Instance()
{
    // Built on the first call, so registrars in other sources can add during static initialisation
    // in whatever order they run.
    static DeclarationRegistry registry;
    return registry;
}

void DeclarationRegistry::Add(std::string_view name, std::string_view file, int line, Block block)
{
    for (const Entry& entry : _entries)
        if (entry.block == block) return;
    _entries.push_back(Entry{std::string(name), std::string(file), line, block, nullptr});
    _sorted = false;
}

std::vector<const Declarations*> DeclarationRegistry::Scan(std::string_view name)
{
    if (!_sorted)
    {
        std::sort(_entries.begin(), _entries.end(), [](const Entry& a, const Entry& b) {
            return std::tie(a.name, a.file, a.line) < std::tie(b.name, b.file, b.line);
        });
        _sorted = true;
    }
    std::vector<const Declarations*> found;
    for (Entry& entry : _entries)
    {
        if (!IsWithin(entry.name, name)) continue;
        // Held by pointer, so a later sort of the entries leaves addresses already returned valid.
        if (entry.built == nullptr)
        {
            entry.built = std::make_unique<Declarations>();
            entry.block(*entry.built);
        }
        found.push_back(entry.built.get());
    }
    return found;
}

bool DeclarationRegistry::IsWithin(std::string_view candidate, std::string_view name)
{
    if (!candidate.starts_with(name)) return false;
    // Testing equal sizes first keeps the index in range; "A.B" is within "A" because index 1
    // holds '.'.
    return candidate.size() == name.size() || candidate[name.size()] == '.';
}

}  // namespace vexa::platform
