#pragma once

#include "app/modals/DialogView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "framework/widgets/ClickableImage.h"
#include "framework/widgets/TeamLogo.h"
#include "framework/widgets/TeamLogoSelectionImage.h"
#include "home/team/WidgetConnections.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/SignalBase.h"
#include "platform/math/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <cstdint>
#include <vector>

namespace vexa::game
{
class IAssetManager;
}

namespace vexa::game::home::team
{

struct TeamLogoChooserParts
{
    // Holds one design choice per design number, in order.
    ViewPart<vexa::platform::GameObject> LogoOptions;
    ViewPart<ClickableImage> ImgBgColor;
    ViewPart<ClickableImage> ImgIconColor;
    ViewPart<TeamLogo> FinalLogo;
    ViewPart<vexa::platform::Text> TxtChooseFlagLabel;
    ViewPart<vexa::platform::Text> TxtPickBackgroundColor;
    ViewPart<vexa::platform::Text> TxtPickForegroundColor;
    ViewPart<vexa::platform::Text> TxtYourTeamLogoLabel;
    ViewPart<vexa::platform::Button> BtnSubmit;
    ViewPart<vexa::platform::Text> TxtSubmit;
};

// The logo chooser (dialog 44): the designs to choose from, the two colour swatches that open the colour
// popup and a preview of the logo as chosen.
class TeamLogoChooserDialog : public ViewWithParts<modals::DialogView, TeamLogoChooserParts>
{
public:
    enum class LogoColor : std::int32_t
    {
        Background = 0,
        Foreground = 1,
    };

    static constexpr int NewBackgroundColorIndex = 40;
    static constexpr int NewForegroundColorIndex = 36;

    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<ClickableImage*, LogoColor> OnChooseColor;
    vexa::platform::UiEvent<> OnSubmit;

    int LogoIndex() const { return _logoIndex; }
    vexa::platform::Color BackgroundColor() const { return Parts().ImgBgColor->GetColor(); }
    vexa::platform::Color ForegroundColor() const { return Parts().ImgIconColor->GetColor(); }

    void SetData(int logoIndex, int backgroundColorIndex, int foregroundColorIndex,
                 const IAssetManager* assets, int overrideIndex);
    void OnLogoClicked(int index);
    void ChangeColor(const vexa::platform::Color& color, LogoColor which);

    std::vector<TeamLogoSelectionImage*> Options() const;

protected:
    void Awake() override;

private:
    void DrawPreview();

    int _logoIndex = 0;
    // Per design, the connection of its tap; made anew by every SetData.
    WidgetConnections<vexa::platform::SignalConnection> _optionTaps;
    WidgetConnections<vexa::platform::SignalConnection> _swatchTaps;
};

}  // namespace vexa::game::home::team
