/*
 * Lets the player combine a logo design with two colours and shows the result in a preview.
 * SetData draws the starting state from the asset manager; later taps and colour changes go
 * through DrawPreview, which takes the sprites from the option images instead. SetData therefore
 * has to run first, or the options have no sprites to lend. The choice itself lives in _logoIndex
 * and the two colour swatches.
 */
#include "home/team/logo/TeamLogoChooserDialog.h"

#include "framework/assets/IAssetManager.h"
#include "framework/localisation/Translator.h"
#include "framework/views/ColorConstants.h"

namespace vexa::game::home::team
{

void TeamLogoChooserDialog::Awake()
{
    if (HasParts())
    {
        const TeamLogoChooserParts& parts = Parts();
        parts.ImgBgColor->SetColor(ColorConstants::GetTeamLogoColorForIndex(NewBackgroundColorIndex));
        parts.ImgIconColor->SetColor(ColorConstants::GetTeamLogoColorForIndex(NewForegroundColorIndex));
        ClickableImage* background = parts.ImgBgColor.Get();
        ClickableImage* foreground = parts.ImgIconColor.Get();
        // The tapped swatch goes out with the event, together with which of the two colours it
        // stands for. The dialog picks no colour itself; the answer comes back through
        // ChangeColor.
        _swatchTaps.Add(background->OnClick.AddListener(
            [this, background] { OnChooseColor.Invoke(background, LogoColor::Background); }));
        _swatchTaps.Add(foreground->OnClick.AddListener(
            [this, foreground] { OnChooseColor.Invoke(foreground, LogoColor::Foreground); }));
        const LanguageAsset& texts = Translator::GetTranslation();
        parts.TxtChooseFlagLabel->SetText(texts.label_choose_team_flag);
        parts.TxtPickBackgroundColor->SetText(texts.label_pick_background_color);
        parts.TxtPickForegroundColor->SetText(texts.label_pick_foreground_color);
        parts.TxtYourTeamLogoLabel->SetText(texts.label_your_team_logo);
        parts.TxtSubmit->SetText(Translator::ToUpper(texts.label_ok));
        Wire(parts.BtnSubmit->OnClick, [this] { OnSubmit.Invoke(); });
    }
    ViewWithParts::Awake();
    // The title does not depend on the parts, so it is set even when HasParts is false.
    SetTitle(Translator::GetTranslation().label_choose_team_logo);
}

// The position in this list is the design's index, so the order of the children under LogoOptions
// must match the asset manager's numbering.
std::vector<TeamLogoSelectionImage*> TeamLogoChooserDialog::Options() const
{
    return Parts().LogoOptions->GetComponentsInChildren<TeamLogoSelectionImage>(true);
}

void TeamLogoChooserDialog::SetData(int logoIndex, int backgroundColorIndex, int foregroundColorIndex,
                                    const IAssetManager* assets, int overrideIndex)
{
    const TeamLogoChooserParts& parts = Parts();
    _logoIndex = logoIndex;
    std::optional<vexa::platform::Sprite> overrideIcon;
    // Without an asset manager there is neither an override nor any layer sprite, but colours and
    // selection are still set.
    if (assets != nullptr) overrideIcon = assets->GetTeamLogoOverride(overrideIndex);
    parts.FinalLogo->SetData(assets != nullptr ? assets->GetTeamLogoL1(logoIndex) : std::nullopt,
                             assets != nullptr ? assets->GetTeamLogoL2(logoIndex) : std::nullopt,
                             backgroundColorIndex, foregroundColorIndex, std::move(overrideIcon));
    parts.ImgBgColor->SetColor(ColorConstants::GetTeamLogoColorForIndex(backgroundColorIndex));
    parts.ImgIconColor->SetColor(ColorConstants::GetTeamLogoColorForIndex(foregroundColorIndex));
    // SetData can run more than once on the same options. The old taps are cleared first, as
    // otherwise one tap would call OnLogoClicked once for each earlier call.
    _optionTaps.Clear();
    const std::vector<TeamLogoSelectionImage*> options = Options();
    for (std::size_t i = 0; i < options.size(); ++i)
    {
        TeamLogoSelectionImage& option = *options[i];
        const int design = static_cast<int>(i);
        // A logoIndex that fits no option simply leaves them all unselected.
        option.Select(design == logoIndex);
        option.SetBackground(ColorConstants::TeamLogoBG);
        option.SetSprite(assets != nullptr ? assets->GetTeamLogoL1(design) : std::nullopt);
        option.SetSpriteLayer2(assets != nullptr ? assets->GetTeamLogoL2(design) : std::nullopt);
        // The design number is captured by value, so each option keeps its own.
        _optionTaps.Add(option.OnClick.AddListener([this, design] { OnLogoClicked(design); }));
    }
}

void TeamLogoChooserDialog::OnLogoClicked(int index)
{
    // Stored before DrawPreview, which reads it to find the sprites. From this tap on, the preview
    // shows the plain design even if SetData had drawn an override.
    _logoIndex = index;
    const std::vector<TeamLogoSelectionImage*> options = Options();
    for (std::size_t i = 0; i < options.size(); ++i) options[i]->Select(static_cast<int>(i) == index);
    DrawPreview();
}

void TeamLogoChooserDialog::ChangeColor(const vexa::platform::Color& color, LogoColor which)
{
    const TeamLogoChooserParts& parts = Parts();
    (which == LogoColor::Background ? parts.ImgBgColor : parts.ImgIconColor)->SetColor(color);
    // The swatch is recoloured first because the preview takes its colours from the swatches.
    DrawPreview();
}

void TeamLogoChooserDialog::DrawPreview()
{
    // The design's own sprites, as its choice shows them, in the swatches' colours; never an override.
    const std::vector<TeamLogoSelectionImage*> options = Options();
    std::optional<vexa::platform::Sprite> layer1;
    std::optional<vexa::platform::Sprite> layer2;
    // With 12 options, for example, 0 to 11 pass. For -1 or 12 both layers stay empty and the
    // preview is set without sprites, rather than reading outside the list.
    if (_logoIndex >= 0 && static_cast<std::size_t>(_logoIndex) < options.size())
    {
        layer1 = options[static_cast<std::size_t>(_logoIndex)]->GetSprite();
        layer2 = options[static_cast<std::size_t>(_logoIndex)]->SpriteLayer2();
    }
    Parts().FinalLogo->SetData(std::move(layer1), std::move(layer2), BackgroundColor(), ForegroundColor(),
                               std::nullopt);
}

}  // namespace vexa::game::home::team
