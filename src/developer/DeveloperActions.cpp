/*
 * Keeps one process-wide map from names to callables and ties an entry to the lifetime of a
 * move-only Registration. Register adds the entry and returns its owner, Find looks it up, and
 * destroying or reassigning the owner erases it. An empty name marks an owner that holds nothing.
 */
#include "developer/DeveloperActions.h"

#include <utility>

namespace vexa::game::developer
{

std::map<std::string, DeveloperActions::Action, std::less<>>& DeveloperActions::Actions()
{
    // Built on first use, so that a registration made during static initialisation already finds
    // it.
    static std::map<std::string, Action, std::less<>> actions;
    return actions;
}

std::string DeveloperActions::NameOf(std::string_view className, std::string_view methodName)
{
    std::string name(className);
    name += '.';
    name += methodName;
    return name;
}

DeveloperActions::Registration DeveloperActions::Register(std::string_view className,
                                                          std::string_view methodName, Action action)
{
    std::string name = NameOf(className, methodName);
    // The owner returned for a duplicate must be empty, or its end would erase the first action.
    if (!action || Actions().contains(name)) return {};
    Actions().emplace(name, std::move(action));
    return Registration(std::move(name));
}

const DeveloperActions::Action* DeveloperActions::Find(std::string_view className,
                                                       std::string_view methodName)
{
    const auto found = Actions().find(NameOf(className, methodName));
    // The pointer leads into the map and is valid only while the entry stays registered.
    return found == Actions().end() ? nullptr : &found->second;
}

DeveloperActions::Registration::Registration(std::string name)
    : _name(std::move(name))
{
}

// Emptying the source's name leaves a single owner to erase the entry.
DeveloperActions::Registration::Registration(Registration&& other) noexcept
    : _name(std::exchange(other._name, {}))
{
}

DeveloperActions::Registration& DeveloperActions::Registration::operator=(Registration&& other) noexcept
{
    if (this != &other)
    {
        if (!_name.empty()) Actions().erase(_name);
        _name = std::exchange(other._name, {});
    }
    return *this;
}

DeveloperActions::Registration::~Registration()
{
    if (!_name.empty()) Actions().erase(_name);
}

}  // namespace vexa::game::developer
