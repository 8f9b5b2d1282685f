/*
 * Fills the team edit form from a team row and the configuration, and keeps the save button in
 * step with what is entered. Awake connects inputs and buttons; SetData stores the lists and
 * minimums, fills the steppers and selects the team's current values. Text changes lead to
 * CheckLengths, and button clicks leave the dialog as events. Region and type are kept as raw
 * configured names while the steppers show their labels at the same indices.
 */
#include "home/team/creation/EditTeamProfileDialog.h"

#include "data/rows/TeamRows.h"
#include "framework/localisation/Translator.h"
#include "home/team/commands/TeamTextRules.h"
#include "home/team/creation/TeamCreationForm.h"

#include <algorithm>

namespace vexa::game::home::team
{

void EditTeamProfileDialog::Awake()
{
    // Without parts nothing is wired, but the base Awake and the title below still run.
    if (HasParts())
    {
        const EditTeamProfileParts& parts = Parts();
        // Save starts disabled, as there are no options to choose from until SetData has run.
        parts.BtnSave->SetInteractable(false);
        parts.InputTeamName->SetRichTextEditing(false);
        parts.InputTeamDescription->SetRichTextEditing(false);
        Wire(parts.InputTeamName->OnValueChanged, [this](const std::string&) { CheckLengths(); });
        Wire(parts.InputTeamDescription->OnValueChanged, [this](const std::string&) { CheckLengths(); });
        Wire(parts.BtnSave->OnClick, [this] { OnSave.Invoke(); });
        Wire(parts.BtnSelectLogo->OnClick, [this] { OnSelectLogo.Invoke(); });
    }
    ViewWithParts::Awake();
    SetTitle(Translator::GetTranslation().label_edit_team);
}

void EditTeamProfileDialog::SetData(const TeamEntity& team, std::optional<vexa::platform::Sprite> layer1,
                                    std::optional<vexa::platform::Sprite> layer2,
                                    const TeamConfigEntity& config,
                                    std::optional<vexa::platform::Sprite> overrideIcon)
{
    const EditTeamProfileParts& parts = Parts();
    // A negative configured maximum is passed on as 0.
    parts.InputTeamName->SetCharacterLimit(std::max(config.max_name_length, 0));
    parts.InputTeamDescription->SetCharacterLimit(std::max(config.max_descr_length, 0));
    _minNameLength = config.min_name_length;
    _minDescrLength = config.min_descr_length;
    _locationOptions = config.locations;
    _typeOptions = config.types;
    parts.StpRequirement->SetOptions(config.min_trophy_requirement);
    // The region and type lists must be stored by now, because their labels are built from them.
    // The indices selected further down refer to the options set here, so this call has to come
    // before them.
    UpdateLocalization();
    parts.InputTeamName->SetText(team.name);
    // Noted before the icon is moved on into UpdateLogo; it decides at the end whether the logo
    // button shows.
    const bool hasOverride = overrideIcon.has_value();
    UpdateLogo(std::move(layer1), std::move(layer2), team.BackgroundColorIndex, team.ForegroundColorIndex,
               std::move(overrideIcon));
    parts.InputTeamDescription->SetText(team.description);
    // A value the configuration no longer offers reads as -1, which a stepper takes as its last option.
    parts.StpRegion->SetCurrentIndex(TeamCreationForm::IndexOf(_locationOptions, team.location));
    parts.StpType->SetCurrentIndex(TeamCreationForm::IndexOf(_typeOptions, team.type));
    // The requirement options are texts, so the team's number is compared in its decimal form: 400
    // matches "400" but not "0400".
    parts.StpRequirement->SetCurrentIndex(TeamCreationForm::IndexOf(
        config.min_trophy_requirement, std::to_string(team.min_trophy_requirement)));
    parts.BtnSelectLogo->GetGameObject().SetActive(!hasOverride);
    // Checked last, when the texts, minimums and option lists are all in place.
    CheckLengths();
}

void EditTeamProfileDialog::UpdateLogo(std::optional<vexa::platform::Sprite> layer1,
                                       std::optional<vexa::platform::Sprite> layer2, int backgroundColorIndex,
                                       int foregroundColorIndex,
                                       std::optional<vexa::platform::Sprite> overrideIcon)
{
    Parts().TeamLogo->SetData(std::move(layer1), std::move(layer2), backgroundColorIndex,
                              foregroundColorIndex, std::move(overrideIcon));
}

void EditTeamProfileDialog::CheckLengths()
{
    const EditTeamProfileParts& parts = Parts();
    // Region and type are judged by the stored lists, the requirements by the stepper's own
    // options, since this class keeps no copy of them.
    parts.BtnSave->SetInteractable(TeamCreationForm::CanSubmit(
        TeamName(), TeamDescription(), _minNameLength, _minDescrLength, !_locationOptions.empty(),
        !_typeOptions.empty(), !parts.StpRequirement->Options().empty()));
}

void EditTeamProfileDialog::UpdateLocalization()
{
    // Does nothing without parts. The requirement options aren't refreshed here, because they are
    // shown as configured and not translated.
    if (!HasParts()) return;
    const EditTeamProfileParts& parts = Parts();
    const LanguageAsset& texts = Translator::GetTranslation();
    parts.StpRegion->SetOptions(TeamTextRules::NamedTexts("label_team_location_", _locationOptions));
    // A type "open" is looked up as "label_team_type_open" and shows as "open" when the table
    // lacks that key.
    parts.StpType->SetOptions(TeamTextRules::NamedTexts("label_team_type_", _typeOptions));
    parts.TxtSelectLogo->SetText(texts.label_select);
    parts.TxtSave->SetText(texts.label_ok);
    parts.TxtDescriptionPlaceholder->SetText(texts.label_team_description);
    parts.TxtTeamNamePlaceholder->SetText(texts.label_team_name);
    parts.TxtTeamLogoLabel->SetText(texts.label_team_logo);
    parts.TxtTeamTypeLabel->SetText(texts.label_team_type);
    parts.TxtTeamRegionLabel->SetText(texts.label_team_location);
    parts.TxtTeamRequirementLabel->SetText(texts.label_team_requirement);
}

}  // namespace vexa::game::home::team
