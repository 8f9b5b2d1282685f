#pragma once

#include "app/modals/ModalView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "framework/widgets/SelectableImage.h"
#include "home/team/WidgetConnections.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/ioc/SignalBase.h"
#include "platform/math/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <vector>

namespace vexa::game::home::team
{

struct ColorChooserParts
{
    // The panel placed next to the swatch that opened the popup.
    ViewPart<vexa::platform::RectTransform> Panel;
    ViewPart<vexa::platform::Text> TxtTitle;
    // Holds one swatch per palette colour, swatch i in colour i.
    ViewPart<vexa::platform::GameObject> Colors;
    ViewPart<vexa::platform::Button> BtnSubmit;
    ViewPart<vexa::platform::Text> TxtSubmit;
};

// The colour popup of the logo chooser (popup 71): the team-logo palette as swatches; submitting hands on
// the colour chosen.
class ColorChooserPopup : public ViewWithParts<modals::ModalView, ColorChooserParts>
{
public:
    static constexpr float FadeSeconds = 0.2f;
    // Two colours are one swatch's when their squared RGBA distance is below this.
    static constexpr float SameColorDistance = 9.9999994e-11f;

    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<const vexa::platform::Color&> OnChange;

    // Selects every swatch of that colour (none when no swatch has it); the colour becomes the chosen one.
    void SetColor(const vexa::platform::Color& color);
    void OnColorSelected(int index);
    void Submit();
    void PlaceAt(const vexa::platform::Vector3& worldPosition);

    const vexa::platform::Color& ChosenColor() const { return _color; }
    std::vector<SelectableImage*> Swatches() const;

protected:
    void Awake() override;

private:
    vexa::platform::Color _color = vexa::platform::Color::White();
    WidgetConnections<vexa::platform::SignalConnection> _swatchTaps;
};

}  // namespace vexa::game::home::team
