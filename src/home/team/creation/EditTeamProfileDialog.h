/*
 * Declares the dialog in which a team's details are edited, with the parts it draws on, the events
 * it raises and the readers for its form. The dialog sends nothing itself: a click only raises an
 * event, and the listener then reads the texts and stepper indices. Those indices count into the
 * lists given to SetData, so they must be turned into values with lists in the same order.
 */
#pragma once

#include "app/modals/DialogView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "framework/widgets/Stepper.h"
#include "framework/widgets/TeamLogo.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <optional>
#include <string>
#include <vector>

namespace vexa::game
{
// Forward declarations are enough, as the rows are only taken by reference here.
class TeamConfigEntity;
class TeamEntity;
}  // namespace vexa::game

namespace vexa::game::home::team
{

struct EditTeamProfileParts
{
    ViewPart<vexa::platform::InputField> InputTeamDescription;
    ViewPart<vexa::platform::InputField> InputTeamName;
    ViewPart<Stepper> StpRegion;
    ViewPart<Stepper> StpRequirement;
    ViewPart<Stepper> StpType;
    // The member has the same name as its type, so the type is written fully qualified to keep the
    // two apart.
    ViewPart<::vexa::game::TeamLogo> TeamLogo;
    ViewPart<vexa::platform::Button> BtnSelectLogo;
    ViewPart<vexa::platform::Text> TxtSelectLogo;
    ViewPart<vexa::platform::Button> BtnSave;
    ViewPart<vexa::platform::Text> TxtSave;
    ViewPart<vexa::platform::Text> TxtDescriptionPlaceholder;
    ViewPart<vexa::platform::Text> TxtTeamLogoLabel;
    ViewPart<vexa::platform::Text> TxtTeamTypeLabel;
    ViewPart<vexa::platform::Text> TxtTeamRegionLabel;
    ViewPart<vexa::platform::Text> TxtTeamRequirementLabel;
    ViewPart<vexa::platform::Text> TxtTeamNamePlaceholder;
};

// The team's details as its leaders change them (dialog 31), filled from the team; a team with an
// override logo keeps it and offers no logo choice. Save works on the creation page's terms.
class EditTeamProfileDialog : public ViewWithParts<modals::DialogView, EditTeamProfileParts>
{
public:
    using ViewWithParts::ViewWithParts;

    // Raised by the save button, which CheckLengths enables only while the form can be submitted.
    vexa::platform::UiEvent<> OnSave;
    vexa::platform::UiEvent<> OnSelectLogo;

    // Needs the parts to exist, as it uses them without the check that UpdateLocalization makes.
    // Passing an override icon hides the logo button.
    void SetData(const TeamEntity& team, std::optional<vexa::platform::Sprite> layer1,
                 std::optional<vexa::platform::Sprite> layer2, const TeamConfigEntity& config,
                 std::optional<vexa::platform::Sprite> overrideIcon);
    // Changes only the picture. The logo's indices aren't kept in the dialog, so the caller has to
    // remember the choice.
    void UpdateLogo(std::optional<vexa::platform::Sprite> layer1,
                    std::optional<vexa::platform::Sprite> layer2, int backgroundColorIndex,
                    int foregroundColorIndex, std::optional<vexa::platform::Sprite> overrideIcon);
    void UpdateLocalization();

    // Returns a reference, so a caller that needs the text after later edits should copy it.
    const std::string& TeamName() const { return Parts().InputTeamName->GetText(); }
    const std::string& TeamDescription() const { return Parts().InputTeamDescription->GetText(); }
    // A position in the configured list, not a label. TeamCreationForm::Build turns down a
    // position outside that list.
    int LocationIndex() const { return Parts().StpRegion->CurrentIndex(); }
    int TypeIndex() const { return Parts().StpType->CurrentIndex(); }
    int RequirementIndex() const { return Parts().StpRequirement->CurrentIndex(); }
    vexa::platform::Button* SaveButton() const { return Parts().BtnSave.Get(); }

protected:
    void Awake() override;

private:
    void CheckLengths();

    // Raw configured names in stepper order, kept so that the labels can be rebuilt and
    // CheckLengths can tell whether there is anything to choose.
    std::vector<std::string> _locationOptions;
    std::vector<std::string> _typeOptions;
    // At the initial 0, even an empty text is long enough.
    int _minNameLength = 0;
    int _minDescrLength = 0;
};

}  // namespace vexa::game::home::team
