/*
 * Fills one row of the member list and reports taps on it with the user id stored in the row.
 */
#include "home/team/members/TeamMemberItem.h"

#include "home/team/commands/TeamTextRules.h"

namespace vexa::game::home::team
{

void TeamMemberItem::SetData(int position, const std::string& name, const std::string& role,
                             std::int32_t donations, std::int32_t trophies)
{
    const TeamMemberItemParts& parts = Parts();
    parts.TxtPosition->SetText(std::to_string(position));
    // Player names are shown literally, without interpreting markup.
    parts.TxtName->SetRichText(false);
    parts.TxtName->SetText(name);
    parts.TxtDonations->SetText(std::to_string(donations));
    parts.TxtTrophies->SetText(std::to_string(trophies));
    // The role has to be stored first, since UpdateLocalization builds the role text from it.
    _role = role;
    UpdateLocalization();
}

void TeamMemberItem::SetBackgroundColor(const vexa::platform::Color& color)
{
    Parts().ImgBg->SetColor(color);
}

void TeamMemberItem::UpdateLocalization()
{
    // Does nothing without parts, as there is no text to write to then.
    if (!HasParts()) return;
    Parts().TxtRole->SetText(TeamTextRules::NamedText("label_team_role_", _role));
}

void TeamMemberItem::OnPointerClick(vexa::platform::PointerEventData&) { OnClick.Invoke(UserId); }

}  // namespace vexa::game::home::team
