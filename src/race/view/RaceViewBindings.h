#pragma once

namespace vexa::platform
{
class Injector;
}

namespace vexa::game::race::view
{

// What the race presentation implements of the Race context's bindings: the camera, the playback of the
// cars, the elimination wall and the projectiles, and the section effects on the track.
class RaceViewBindings
{
public:
    static void Bind(vexa::platform::Injector& injector);
};

}  // namespace vexa::game::race::view
