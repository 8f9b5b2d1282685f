/*
 * Writes one ranking row's place, name, role and tokens into its parts, and passes a tap on with
 * the row's UserId.
 */
#include "home/team/box/TeamBoxMemberItem.h"

#include "home/team/commands/TeamTextRules.h"

namespace vexa::game::home::team
{

void TeamBoxMemberItem::SetData(int position, const std::string& name, const std::string& role,
                                std::int32_t tokens, vexa::platform::Color background)
{
    const TeamBoxMemberItemParts& parts = Parts();
    parts.TxtPosition->SetText(std::to_string(position));
    // Rich text is off so that tags inside a player's name show as written instead of styling the
    // row.
    parts.TxtName->SetRichText(false);
    parts.TxtName->SetText(name);
    parts.TxtRole->SetText(TeamTextRules::NamedText("label_team_role_", role));
    parts.TxtTokens->SetText(std::to_string(tokens));
    parts.ImgBg->SetColor(background);
}

void TeamBoxMemberItem::OnPointerClick(vexa::platform::PointerEventData&) { OnClick.Invoke(UserId); }

}  // namespace vexa::game::home::team
