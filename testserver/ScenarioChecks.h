#pragma once

// The checks every part of a scenario file goes through: a part that is not what it must be stops the load
// with its place in the file ("scenario replies."/gateway"[1]: unknown member "statuss"").

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>

namespace vexa::testserver::checks
{

[[noreturn]] inline void Reject(const std::string& where, const std::string& problem)
{
    throw std::invalid_argument(fmt::format("scenario {}: {}", where, problem));
}

inline void RequireObject(const nlohmann::ordered_json& value, const std::string& where)
{
    if (!value.is_object()) Reject(where, "must be an object");
}

inline void RequireKnownMembers(const nlohmann::ordered_json& object,
                                std::initializer_list<const char*> known, const std::string& where)
{
    for (const auto& member : object.items())
    {
        // A named key, not a structured binding: clang 14 cannot capture a binding in the lambda.
        const std::string& key = member.key();
        if (std::none_of(known.begin(), known.end(), [&](const char* name) { return key == name; }))
            Reject(where, fmt::format("unknown member \"{}\"", key));
    }
}

}  // namespace vexa::testserver::checks
