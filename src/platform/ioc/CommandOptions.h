#pragma once

namespace vexa::platform
{

// How a signal fires its command.
enum class CommandOptions : unsigned
{
    None = 0,
    // The binding is removed after its first dispatch.
    Once = 1u << 0,
    // Command objects are reused from a pool instead of being created per dispatch.
    Pooled = 1u << 1,
    // The signal's single instance is visible to every context, so a dispatch from any context runs the
    // command bound here.
    CrossContext = 1u << 2,
};

constexpr CommandOptions operator|(CommandOptions a, CommandOptions b)
{
    return static_cast<CommandOptions>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

constexpr bool HasOption(CommandOptions options, CommandOptions option)
{
    return (static_cast<unsigned>(options) & static_cast<unsigned>(option)) != 0;
}

}  // namespace vexa::platform
