/*
 * Shows the team creation form and enables its create button only while the entries can be
 * submitted. Awake connects inputs and buttons; Init stores the configured lists and minimums,
 * fills the labels and makes a first check. Clicks leave the view as events, while typing leads
 * back to CheckLengths. Labels are rebuilt from the stored raw names, so UpdateLocalization can
 * run again on its own when the language changes.
 */
#include "home/team/creation/TeamCreationView.h"

#include "framework/localisation/Translator.h"
#include "home/team/commands/TeamTextRules.h"
#include "home/team/creation/TeamCreationForm.h"

#include <algorithm>

namespace vexa::game::home::team
{

void TeamCreationView::Awake()
{
    if (HasParts())
    {
        const TeamCreationParts& parts = Parts();
        // Disabled from the start, since before Init there is nothing to choose in the steppers.
        parts.BtnCreate->SetInteractable(false);
        parts.InputTeamName->SetRichTextEditing(false);
        parts.InputTeamDescription->SetRichTextEditing(false);
        Wire(parts.InputTeamName->OnValueChanged, [this](const std::string&) { CheckLengths(); });
        Wire(parts.InputTeamDescription->OnValueChanged, [this](const std::string&) { CheckLengths(); });
        Wire(parts.BtnCreate->OnClick, [this] { OnCreate.Invoke(); });
        Wire(parts.BtnSelectLogo->OnClick, [this] { OnSelectLogo.Invoke(); });
    }
    // Outside the check above, so the base class wakes with or without parts.
    ViewWithParts::Awake();
}

// Takes the lists by value and moves them into place. Regions and types are kept as members
// because their labels are translated; the requirements are shown as they are, so they go straight
// to the stepper. The parts must exist, as they are used without a check.
void TeamCreationView::Init(std::string userLocation, std::vector<std::string> types,
                            std::vector<std::string> requirements, std::vector<std::string> locations,
                            int fee, int minNameLength, int maxNameLength, int minDescrLength,
                            int maxDescrLength)
{
    const TeamCreationParts& parts = Parts();
    _userLocation = std::move(userLocation);
    _locationOptions = std::move(locations);
    _typeOptions = std::move(types);
    parts.TxtCost->SetText(std::to_string(fee));
    parts.StpRequirement->SetOptions(std::move(requirements));
    // A negative configured maximum is passed on as 0.
    parts.InputTeamName->SetCharacterLimit(std::max(maxNameLength, 0));
    parts.InputTeamDescription->SetCharacterLimit(std::max(maxDescrLength, 0));
    _minNameLength = minNameLength;
    _minDescrLength = minDescrLength;
    // Relies on the lists and the player's location stored above, from which it builds the options
    // and picks the region.
    UpdateLocalization();
    // Needed although typing triggers the same check, because the minimums and lists have just
    // changed without any text changing.
    CheckLengths();
}

void TeamCreationView::UpdateLogo(std::optional<vexa::platform::Sprite> layer1,
                                  std::optional<vexa::platform::Sprite> layer2, int backgroundColorIndex,
                                  int foregroundColorIndex,
                                  std::optional<vexa::platform::Sprite> overrideIcon)
{
    // Nothing about the logo is stored in the view, so each call has to bring the pictures and
    // both colour indices together.
    Parts().TeamLogo->SetData(std::move(layer1), std::move(layer2), backgroundColorIndex,
                              foregroundColorIndex, std::move(overrideIcon));
}

void TeamCreationView::CheckLengths()
{
    const TeamCreationParts& parts = Parts();
    // The requirement options are asked of the stepper, the only place in this class where they
    // are held.
    parts.BtnCreate->SetInteractable(TeamCreationForm::CanSubmit(
        TeamName(), TeamDescription(), _minNameLength, _minDescrLength, !_locationOptions.empty(),
        !_typeOptions.empty(), !parts.StpRequirement->Options().empty()));
}

void TeamCreationView::UpdateLocalization()
{
    // Returns early without parts, unlike Init, which takes them for granted.
    if (!HasParts()) return;
    const TeamCreationParts& parts = Parts();
    const LanguageAsset& texts = Translator::GetTranslation();
    parts.StpRegion->SetOptions(TeamTextRules::NamedTexts("label_team_location_", _locationOptions));
    // A language change takes the region back to the player's own.
    parts.StpRegion->SetCurrentIndex(TeamCreationForm::IndexOf(_locationOptions, _userLocation));
    // Only the labels are replaced here; no type index is set, and the untranslated requirements
    // need no refresh.
    parts.StpType->SetOptions(TeamTextRules::NamedTexts("label_team_type_", _typeOptions));
    parts.TxtSelectLogo->SetText(texts.label_select);
    parts.TxtCreateLabel->SetText(texts.label_create);
    parts.TxtInfo->SetText(texts.text_team_creation_info);
    parts.TxtDescriptionPlaceholder->SetText(texts.label_team_description);
    parts.TxtTeamNamePlaceholder->SetText(texts.label_team_name);
    parts.TxtTeamLogoLabel->SetText(texts.label_team_logo);
    parts.TxtTeamTypeLabel->SetText(texts.label_team_type);
    parts.TxtTeamRegionLabel->SetText(texts.label_team_location);
    parts.TxtTeamRequirementLabel->SetText(texts.label_team_requirement);
}

}  // namespace vexa::game::home::team
