/*
 * Ties a ranking row's texts and background to the values given through SetData. UserId is not
 * among those values, so the owner sets it separately for OnPointerClick to send.
 */
#pragma once

#include "framework/views/UiBehaviour.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/math/Color.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <cstdint>
#include <string>

namespace vexa::game::home::team
{

struct TeamBoxMemberItemParts
{
    ViewPart<vexa::platform::Text> TxtName;
    ViewPart<vexa::platform::Text> TxtPosition;
    ViewPart<vexa::platform::Text> TxtRole;
    ViewPart<vexa::platform::Text> TxtTokens;
    ViewPart<vexa::platform::Image> ImgBg;
};

// One member in the team box's ranking: place, name, role and the tokens brought; a tap reports the member.
class TeamBoxMemberItem : public ViewWithParts<UiBehaviour, TeamBoxMemberItemParts>,
                          public vexa::platform::IPointerClickHandler
{
public:
    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<std::uint32_t> OnClick;
    // Read when the tap comes, so a row reused for another member reports the new one; it is 0
    // until the owner sets it.
    std::uint32_t UserId = 0;

    void SetData(int position, const std::string& name, const std::string& role, std::int32_t tokens,
                 vexa::platform::Color background);

    // Overrides the platform's click handler and invokes OnClick with UserId.
    void OnPointerClick(vexa::platform::PointerEventData& eventData) override;
};

}  // namespace vexa::game::home::team
