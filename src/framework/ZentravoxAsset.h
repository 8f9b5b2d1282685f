#pragma once

#include <string>

namespace vexa::game
{

// Base of the client's named data assets.
class ZentravoxAsset
{
public:
    virtual ~ZentravoxAsset() = default;
    std::string Name;
};

}  // namespace vexa::game
