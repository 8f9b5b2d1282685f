/*
 * Defines the listener's constructor, which sets up nothing beyond its Component base.
 */
#include "platform/audio/AudioListener.h"

namespace vexa::platform
{

AudioListener::AudioListener() = default;

}  // namespace vexa::platform
