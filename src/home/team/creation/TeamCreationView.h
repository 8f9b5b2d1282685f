/*
 * Declares the page on which a player fills in and confirms a new team. Init supplies the choices,
 * the fee and the length limits, and the player's input then stays in the widgets. The two events
 * carry no data, so a listener reads the input through the getters, which ask the widgets at the
 * time of the call.
 */
#pragma once

#include "framework/views/LocalizedGameView.h"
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

namespace vexa::game::home::team
{

struct TeamCreationParts
{
    ViewPart<vexa::platform::Button> BtnCreate;
    ViewPart<vexa::platform::Text> TxtCreateLabel;
    ViewPart<vexa::platform::InputField> InputTeamDescription;
    ViewPart<vexa::platform::InputField> InputTeamName;
    ViewPart<Stepper> StpRegion;
    ViewPart<Stepper> StpRequirement;
    ViewPart<Stepper> StpType;
    ViewPart<vexa::platform::Text> TxtCost;
    ViewPart<::vexa::game::TeamLogo> TeamLogo;
    ViewPart<vexa::platform::Button> BtnSelectLogo;
    ViewPart<vexa::platform::Text> TxtSelectLogo;
    ViewPart<vexa::platform::Text> TxtInfo;
    ViewPart<vexa::platform::Text> TxtDescriptionPlaceholder;
    ViewPart<vexa::platform::Text> TxtTeamLogoLabel;
    ViewPart<vexa::platform::Text> TxtTeamTypeLabel;
    ViewPart<vexa::platform::Text> TxtTeamRegionLabel;
    ViewPart<vexa::platform::Text> TxtTeamRequirementLabel;
    ViewPart<vexa::platform::Text> TxtTeamNamePlaceholder;
};

// The creation page of a player without a team: name, description, region, type, minimum trophies and
// logo, for the fee shown. The create button works only with long enough texts and something to choose
// in each list.
class TeamCreationView : public ViewWithParts<LocalizedGameView, TeamCreationParts>
{
public:
    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<> OnCreate;
    vexa::platform::UiEvent<> OnSelectLogo;

    // The option lists share one type and the five numbers another, so swapped arguments still
    // compile. The order is types, requirements, locations, then the fee, then minimum before
    // maximum for the name and for the description.
    void Init(std::string userLocation, std::vector<std::string> types, std::vector<std::string> requirements,
              std::vector<std::string> locations, int fee, int minNameLength, int maxNameLength,
              int minDescrLength, int maxDescrLength);
    // Each sprite may be absent on its own, while the colours come as indices and are required.
    void UpdateLogo(std::optional<vexa::platform::Sprite> layer1,
                    std::optional<vexa::platform::Sprite> layer2, int backgroundColorIndex,
                    int foregroundColorIndex, std::optional<vexa::platform::Sprite> overrideIcon);
    void UpdateLocalization() override;

    const std::string& TeamName() const { return Parts().InputTeamName->GetText(); }
    const std::string& TeamDescription() const { return Parts().InputTeamDescription->GetText(); }
    // The three choices are reported as positions, not as texts. A caller that needs the option
    // itself has to look it up in the list it gave to Init.
    int LocationIndex() const { return Parts().StpRegion->CurrentIndex(); }
    int TypeIndex() const { return Parts().StpType->CurrentIndex(); }
    int RequirementIndex() const { return Parts().StpRequirement->CurrentIndex(); }
    vexa::platform::Button* CreateButton() const { return Parts().BtnCreate.Get(); }

protected:
    void Awake() override;

private:
    void CheckLengths();

    std::vector<std::string> _locationOptions;
    std::vector<std::string> _typeOptions;
    int _minNameLength = 0;
    int _minDescrLength = 0;
    std::string _userLocation;
};

}  // namespace vexa::game::home::team
