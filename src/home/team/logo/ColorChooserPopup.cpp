/*
 * Shows the team-logo palette as swatches and tracks the chosen colour in _color until Submit
 * hands it on. Awake colours the swatches, which SetColor and OnColorSelected later read back, so
 * it has to run before either of them.
 */
#include "home/team/logo/ColorChooserPopup.h"

#include "framework/localisation/Translator.h"
#include "framework/views/ColorConstants.h"
#include "platform/core/Transform.h"

namespace vexa::game::home::team
{
namespace
{
// Leaves out the square root, so limits must be squared too. One channel off by 1/255 already
// gives about 0.000015, far above SameColorDistance, so only practically equal colours match.
float SquaredDistance(const vexa::platform::Color& a, const vexa::platform::Color& b)
{
    const float r = a.r - b.r;
    const float g = a.g - b.g;
    const float bl = a.b - b.b;
    const float al = a.a - b.a;
    return r * r + g * g + bl * bl + al * al;
}
}  // namespace

void ColorChooserPopup::Awake()
{
    if (HasParts())
    {
        const ColorChooserParts& parts = Parts();
        parts.TxtTitle->SetText(Translator::GetTranslation().label_pick_color);
        parts.TxtSubmit->SetText(Translator::ToUpper(Translator::GetTranslation().label_ok));
        const std::vector<SelectableImage*> swatches = Swatches();
        for (std::size_t i = 0; i < swatches.size(); ++i)
        {
            // The swatch's place among the children is its palette index, so reordering the
            // children also changes their colours. The lambda copies the index, since i moves on.
            const int index = static_cast<int>(i);
            swatches[i]->SetColor(ColorConstants::GetTeamLogoColorForIndex(index));
            _swatchTaps.Add(swatches[i]->OnClick.AddListener([this, index] { OnColorSelected(index); }));
        }
        Wire(parts.BtnSubmit->OnClick, [this] { Submit(); });
    }
    ViewWithParts::Awake();
}

std::vector<SelectableImage*> ColorChooserPopup::Swatches() const
{
    return Parts().Colors->GetComponentsInChildren<SelectableImage>(true);
}

void ColorChooserPopup::SetColor(const vexa::platform::Color& color)
{
    _color = color;
    for (SelectableImage* swatch : Swatches())
        swatch->Select(SquaredDistance(swatch->GetColor(), color) < SameColorDistance);
}

void ColorChooserPopup::OnColorSelected(int index)
{
    const std::vector<SelectableImage*> swatches = Swatches();
    for (std::size_t i = 0; i < swatches.size(); ++i)
    {
        const bool chosen = static_cast<int>(i) == index;
        swatches[i]->Select(chosen);
        // An index that fits no swatch deselects them all but leaves the chosen colour as it was.
        if (chosen) _color = swatches[i]->GetColor();
    }
}

void ColorChooserPopup::Submit()
{
    // The colour goes out before the fade starts. If nothing was set or tapped, it is the default
    // white.
    OnChange.Invoke(_color);
    FadeOut(FadeSeconds);
}

void ColorChooserPopup::PlaceAt(const vexa::platform::Vector3& worldPosition)
{
    Parts().Panel->GetGameObject().GetTransform().SetPosition(worldPosition);
}

}  // namespace vexa::game::home::team
