#pragma once

namespace vexa::platform
{
class GameObject;
}  // namespace vexa::platform

namespace vexa::game::home::shell
{

// The pieces of the home view's scenes built over the navigation: the header along the top and, in the
// rematch view, the rematch controls above the tabs.
class HomeViewBuilder
{
public:
    static void BuildHeader(vexa::platform::GameObject& homeView);
    static void BuildRematchControls(vexa::platform::GameObject& homeView);
};

}  // namespace vexa::game::home::shell
