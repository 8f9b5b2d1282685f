#pragma once

namespace vexa::platform
{
class Scene;
}  // namespace vexa::platform

namespace vexa::game::maintenance
{

// Scene 3 as the client builds it: the context view and the maintenance screen, drawn above the loading
// overlay that the enter command shows.
class MaintenanceScene
{
public:
    static constexpr const char* RootName = "Maintenance";
    static constexpr int SortingOrder = 1020;

    static void Build(vexa::platform::Scene& scene);
};

}  // namespace vexa::game::maintenance
