#pragma once

#include "platform/core/Component.h"

namespace vexa::platform
{

// Where the scene is heard from; a scene has one. Positional sounds are mixed relative to its object.
class AudioListener : public Component
{
public:
    AudioListener();
};

}  // namespace vexa::platform
