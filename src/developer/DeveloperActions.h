#pragma once

#include "developer/DeveloperBuild.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace vexa::game::developer
{

// The named actions a developer may fire from a scene button. Only what was registered here can run: a
// name typed into a scene never reaches any other code. Names are "<class>.<method>". Main thread only.
class DeveloperActions
{
public:
    using Action = std::function<void()>;

    // Keeps an action registered while it lives.
    class Registration
    {
    public:
        Registration() = default;
        explicit Registration(std::string name);
        Registration(Registration&& other) noexcept;
        Registration& operator=(Registration&& other) noexcept;
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;
        ~Registration();

    private:
        std::string _name;
    };

    DeveloperActions() = delete;

    static std::string NameOf(std::string_view className, std::string_view methodName);
    // A name already registered keeps its first action and the new registration holds nothing.
    [[nodiscard]] static Registration Register(std::string_view className, std::string_view methodName,
                                               Action action);
    // The action under that name, or null.
    static const Action* Find(std::string_view className, std::string_view methodName);

private:
    static std::map<std::string, Action, std::less<>>& Actions();
};

}  // namespace vexa::game::developer
