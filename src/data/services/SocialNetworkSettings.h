#pragma once

#include <string>

namespace vexa::game
{

// Build settings of the social-network service. The Main context may bind one; without it the defaults
// apply.
struct SocialNetworkSettings
{
    // The graph host profile pictures are downloaded from over HTTPS ("host" or "host:port"); empty means
    // no pictures are downloaded.
    std::string GraphHost;
};

}  // namespace vexa::game
