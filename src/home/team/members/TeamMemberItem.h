/*
 * Declares a member row that its owner fills and may refill for another member. The owner sets
 * UserId and calls SetData separately, and a tap sends whatever UserId holds at that moment.
 */
#pragma once

#include "framework/views/LocalizedUiBehaviour.h"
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

struct TeamMemberItemParts
{
    ViewPart<vexa::platform::Text> TxtName;
    ViewPart<vexa::platform::Text> TxtPosition;
    ViewPart<vexa::platform::Text> TxtRole;
    ViewPart<vexa::platform::Text> TxtDonations;
    ViewPart<vexa::platform::Text> TxtTrophies;
    ViewPart<vexa::platform::Image> ImgBg;
};

// One member in a team's member list: place, name, role, donations and trophies; a tap reports the member.
class TeamMemberItem : public ViewWithParts<LocalizedUiBehaviour, TeamMemberItemParts>,
                       public vexa::platform::IPointerClickHandler
{
public:
    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<std::uint32_t> OnClick;
    // Not set by SetData, so whoever reuses the row must update it too, or taps would report the
    // previous member.
    std::uint32_t UserId = 0;

    void SetData(int position, const std::string& name, const std::string& role, std::int32_t donations,
                 std::int32_t trophies);
    void SetBackgroundColor(const vexa::platform::Color& color);
    // Rewrites only the role, the one text here that depends on the language.
    void UpdateLocalization() override;

    void OnPointerClick(vexa::platform::PointerEventData& eventData) override;

private:
    // The untranslated role name, kept so that the text can be looked up again.
    std::string _role;
};

}  // namespace vexa::game::home::team
