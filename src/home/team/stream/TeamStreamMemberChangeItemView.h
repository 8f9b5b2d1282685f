#pragma once

#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "home/team/stream/TeamStreamItemView.h"
#include "platform/ui/Text.h"

#include <string>
#include <string_view>

namespace vexa::game::home::team
{

struct TeamStreamMemberChangeItemParts
{
    ViewPart<vexa::platform::Text> TxtMessage;
};

// A member who joined, was kicked out, founded the team or left it; the text's lines decide the height.
class TeamStreamMemberChangeItemView
    : public ViewWithParts<TeamStreamItemView, TeamStreamMemberChangeItemParts>
{
public:
    static constexpr std::string_view StateCreated = "created";
    static constexpr std::string_view StateJoined = "joined";
    static constexpr std::string_view StateKicked = "kicked";
    static constexpr float Padding = 24.0f;

    using ViewWithParts::ViewWithParts;

    void SetData(const std::string& userName, const std::string& moderatorName, const std::string& joinState);
    void UpdateLocalization();

    // The text's key for a join state; any other state reads as having left.
    static std::string_view KeyFor(std::string_view joinState);

private:
    std::string _userName;
    std::string _moderatorName;
    std::string _joinState;
};

}  // namespace vexa::game::home::team
