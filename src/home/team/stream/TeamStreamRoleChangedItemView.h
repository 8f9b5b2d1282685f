/*
 * Declares the stream item for a role change, which keeps its own copies of the names and change
 * type.
 */
#pragma once

#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "home/team/stream/TeamStreamItemView.h"
#include "platform/ui/Text.h"

#include <string>
#include <string_view>

namespace vexa::game::home::team
{

struct TeamStreamRoleChangedItemParts
{
    ViewPart<vexa::platform::Text> TxtMessage;
};

// A member promoted or demoted by a moderator; the text's lines decide the height.
class TeamStreamRoleChangedItemView : public ViewWithParts<TeamStreamItemView, TeamStreamRoleChangedItemParts>
{
public:
    static constexpr std::string_view ChangeTypePromotion = "promotion";
    // Added to the text's preferred height, for the space above and below it together.
    static constexpr float Padding = 24.0f;

    using ViewWithParts::ViewWithParts;

    // All three arguments are strings, so the compiler will not catch a swap: the change type
    // stands between the names.
    void SetData(const std::string& userName, const std::string& changeType,
                 const std::string& moderatorName);
    void UpdateLocalization();

private:
    // Kept so that UpdateLocalization can format the sentence again in another language.
    std::string _userName;
    std::string _changeType;
    std::string _moderatorName;
};

}  // namespace vexa::game::home::team
