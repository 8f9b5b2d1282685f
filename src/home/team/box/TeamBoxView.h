#pragma once

#include "framework/views/GameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "home/team/WidgetConnections.h"
#include "home/team/box/TeamBoxMemberItem.h"
#include "home/team/box/TeamBoxRules.h"
#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace vexa::game
{
class ResultTeamMemberInfoEntity;
}

namespace vexa::game::home::team
{

struct TeamBoxParts
{
    ViewPart<vexa::platform::Text> TxtLevel;
    ViewPart<vexa::platform::Text> TxtTimer;
    ViewPart<vexa::platform::Text> TxtLevelTokens;
    ViewPart<vexa::platform::Text> TxtTotalTokens;
    ViewPart<vexa::platform::Image> ImgLevelProgress;
    ViewPart<vexa::platform::Image> ImgToolbox;
    ViewPart<vexa::platform::Button> BtnCollect;
    ViewPart<vexa::platform::Button> BtnInfo;
    ViewPart<vexa::platform::ScrollRect> MemberList;
    // An inactive row the member rows are copied from.
    ViewPart<TeamBoxMemberItem> MemberTemplate;
};

// A team's box: its level, the tokens of the level and over all levels, the round's countdown, the members
// ranked by the tokens they brought, and collect and info.
class TeamBoxView : public ViewWithParts<GameView, TeamBoxParts>
{
public:
    static constexpr float GapY = 6.0f;

    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<>& OnCollect() { return Parts().BtnCollect->OnClick; }
    vexa::platform::UiEvent<>& OnInfo() { return Parts().BtnInfo->OnClick; }
    vexa::platform::UiEvent<std::uint32_t> OnMemberClick;

    void SetFigures(const TeamBoxRules::Figures& figures);
    // A team without a box row: nothing to count.
    void ClearFigures();
    void SetTimerText(const std::string& text);
    void SetToolboxSprite(std::optional<vexa::platform::Sprite> sprite);
    void SetCollectable(bool collectable);
    // Ranks the members by their tokens, highest first; the player's own row stands out.
    void SetMembers(std::uint32_t ownUserId,
                    std::vector<std::shared_ptr<ResultTeamMemberInfoEntity>> members);

    const std::vector<vexa::platform::Handle<TeamBoxMemberItem>>& MemberRows() const { return _memberItems; }
    // The bar's horizontal scale.
    float Fill() const;

protected:
    void Awake() override;

private:
    void SetFill(float fill);

    std::vector<vexa::platform::Handle<TeamBoxMemberItem>> _memberItems;
    WidgetConnections<vexa::platform::UiConnection> _memberClicks;
};

}  // namespace vexa::game::home::team
