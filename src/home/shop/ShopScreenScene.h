#pragma once

namespace vexa::platform
{
class Scene;
}  // namespace vexa::platform

namespace vexa::game::home::shop
{

// The shop screen's scene content (scene 5), built in code: the locked panel, and the scroll view with the
// special offer banner over the stacked sections.
class ShopScreenScene
{
public:
    // The scroll view's height: the two pack sections at the bottom are together taller, so that either
    // can be brought near the visible top.
    static constexpr float ViewHeight = 1100.0f;

    static void Build(vexa::platform::Scene& scene);
};

}  // namespace vexa::game::home::shop
