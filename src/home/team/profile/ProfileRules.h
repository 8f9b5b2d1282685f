#pragma once

#include "framework/GameEnums.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vexa::game
{
class GeneralConfigEntity;
class ProgressionEntity;
class ResultFriendsEntity;
class ResultLoadOutEntity;
}  // namespace vexa::game

namespace vexa::game::home::team
{

// The figures and choices of a player's profile, lifted out of its views.
struct ProfileRules
{
    // The xp the player's level needs: the configuration's entry for the level, 0 past the table.
    static std::int32_t XpNeeded(const GeneralConfigEntity* config, const ProgressionEntity& progression);
    // The level bar's fill, 0 to 1; full when the level needs nothing.
    static float LevelFill(std::int32_t xpInLevel, std::int32_t xpNeeded);
    // The loadout's average energy cost as shown ("n1"): a mirror counts once, as one card costing the
    // others' average plus 1; "0" without a card other than mirrors.
    static std::string AverageCost(const std::vector<std::shared_ptr<ResultLoadOutEntity>>& loadOuts);

    struct FriendButtons
    {
        bool Add = false;
        bool Remove = false;
        bool Pending = false;

        friend bool operator==(const FriendButtons&, const FriendButtons&) = default;
    };
    static FriendButtons FriendButtonsFor(const ResultFriendsEntity* friends);

    struct TeamActions
    {
        bool Invite = false;
        bool Promote = false;
        bool Demote = false;

        friend bool operator==(const TeamActions&, const TeamActions&) = default;
    };
    // What the action panel offers: an invite to a teamless player or a friend of another team, the
    // promotion actions on a team mate whose membership came along (none without it), nothing without a
    // team of the player's own.
    static TeamActions TeamActionsFor(std::uint32_t ownTeamId, TeamMemberRole ownRole,
                                      std::uint32_t viewedTeamId, bool viewedIsFriend,
                                      const std::string* viewedRole);
};

}  // namespace vexa::game::home::team
