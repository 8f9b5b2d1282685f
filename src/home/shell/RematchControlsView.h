#pragma once

#include "framework/localisation/DateTime.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "home/shell/SelectableButton.h"
#include "platform/ioc/View.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <string>

namespace vexa::game::home::shell
{

// What the rematch controls' builder hands over.
struct RematchControlsViewParts
{
    ViewPart<vexa::platform::Text> TxtRemainingTime;
    ViewPart<vexa::platform::Button> BtnReady;
    ViewPart<vexa::platform::Text> TxtButtonLabel;
    ViewPart<vexa::platform::Text> TxtGetReadyLabel;
    ViewPart<vexa::platform::Text> TxtRemainingTimeLabel;
    ViewPart<SelectableButton> BtnCollectionScreen;
    ViewPart<SelectableButton> BtnGarageScreen;
};

// The rematch view's controls: the countdown to the rematch, the ready button with a status line above it
// and two tabs between the collection and the garage screens.
class RematchControlsView : public ViewWithParts<vexa::platform::View, RematchControlsViewParts>
{
public:
    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<> OnReady;
    vexa::platform::UiEvent<> OnCollectionScreenButtonClicked;
    vexa::platform::UiEvent<> OnGarageScreenClicked;

    // The whole seconds left, two digits at least, and "s".
    static std::string CountdownText(TimeSpan remainingTime);

    // Opens on the collection tab.
    void Init();
    void UpdateRemainingTime(TimeSpan remainingTime);
    void PrepareForRace();
    void WaitForOpponent();

protected:
    void Awake() override;
};

}  // namespace vexa::game::home::shell
