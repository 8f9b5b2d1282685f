#pragma once

namespace vexa::platform
{
class GameObject;
}

namespace vexa::game::home::team
{

// The stream's item templates, built in code under the names the team bundle gives them:
// "TeamStreamItem_" + the row's table name.
class TeamStreamTemplates
{
public:
    static constexpr float ItemWidth = 1000.0f;

    static void BuildMessageItem(vexa::platform::GameObject& root);
    static void BuildFriendlyBattleRequestItem(vexa::platform::GameObject& root);
    static void BuildJoinRequestItem(vexa::platform::GameObject& root);
    static void BuildMemberChangeItem(vexa::platform::GameObject& root);
    static void BuildRoleChangedItem(vexa::platform::GameObject& root);
    static void BuildNewMessageMarkerItem(vexa::platform::GameObject& root);
};

}  // namespace vexa::game::home::team
