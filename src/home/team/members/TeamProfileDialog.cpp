/*
 * Sets up the team profile dialog with its two tabs and switches between them. The content stays
 * hidden after Awake until TeamProfileMediator has filled in the team and calls ShowContent.
 */
#include "home/team/members/TeamProfileDialog.h"

#include "framework/localisation/Translator.h"
#include "framework/views/ColorConstants.h"

namespace vexa::game::home::team
{
namespace
{
// A hidden page stays active and is only made transparent. It must also stop blocking raycasts, or
// it would catch taps meant for the page shown in the same place.
void ShowProfilePage(vexa::platform::CanvasGroup& group, bool shown)
{
    group.SetAlpha(shown ? 1.0f : 0.0f);
    group.SetInteractable(shown);
    group.SetBlocksRaycasts(shown);
}
}  // namespace

void TeamProfileDialog::Awake()
{
    if (HasParts())
    {
        const TeamProfileParts& parts = Parts();
        const LanguageAsset& texts = Translator::GetTranslation();
        parts.TxtInfoTab->SetText(texts.label_info);
        parts.TxtTeamboxTab->SetText(texts.label_team_box);
        Wire(parts.BtnInfoTab->OnClick, [this] { SelectTab(InfoTab); });
        Wire(parts.BtnTeamboxTab->OnClick, [this] { SelectTab(TeamBoxTab); });
    }
    ViewWithParts::Awake();
    HideContent();
    SetTitle(Translator::GetTranslation().label_team_profile);
    if (HasParts()) SelectTab(InfoTab);
}

void TeamProfileDialog::SelectTab(std::int32_t tab)
{
    _tab = tab;
    const TeamProfileParts& parts = Parts();
    const bool info = tab == InfoTab;
    // The button of the open tab is disabled, so only the other one can be tapped. Any value other
    // than InfoTab opens the team box.
    parts.BtnInfoTab->SetInteractable(!info);
    parts.TxtInfoTab->SetColor(info ? ColorConstants::White : ColorConstants::TextCyanBright);
    parts.BtnTeamboxTab->SetInteractable(info);
    parts.TxtTeamboxTab->SetColor(info ? ColorConstants::TextCyanBright : ColorConstants::White);
    ShowProfilePage(parts.InfoView->CanvasGroup(), info);
    ShowProfilePage(*parts.TeamBoxGroup, !info);
}

}  // namespace vexa::game::home::team
