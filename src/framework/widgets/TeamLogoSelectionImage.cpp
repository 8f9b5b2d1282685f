/*
 * Extends a selectable image with a second sprite layer and a coloured background, both held as
 * references tied to this widget's own game object and resolved again together with the base's
 * parts.
 */
#include "framework/widgets/TeamLogoSelectionImage.h"

namespace vexa::game
{
using namespace vexa::platform;

// Copies the references as they stand; ResolveParts later resolves them against the copy's own
// game object.
TeamLogoSelectionImage::TeamLogoSelectionImage(const TeamLogoSelectionImage& other)
    : SelectableImage(other)
    , _imgLayer2(other._imgLayer2)
    , _imgBg(other._imgBg)
{
}

void TeamLogoSelectionImage::SetLayers(Image* layer2, Image* background)
{
    _imgLayer2.Set(layer2, GetGameObject());
    _imgBg.Set(background, GetGameObject());
}

void TeamLogoSelectionImage::ResolveParts()
{
    SelectableImage::ResolveParts();
    _imgLayer2.Resolve(GetGameObject());
    _imgBg.Resolve(GetGameObject());
}

std::optional<Sprite> TeamLogoSelectionImage::SpriteLayer2() const
{
    // No layer and a layer without a sprite both give nullopt.
    const Image* layer = _imgLayer2.Get();
    return layer != nullptr ? layer->GetSprite() : std::nullopt;
}

void TeamLogoSelectionImage::SetSpriteLayer2(std::optional<Sprite> sprite)
{
    // Without a layer the sprite is dropped, not kept for later.
    if (Image* layer = _imgLayer2.Get()) layer->SetSprite(std::move(sprite));
}

Color TeamLogoSelectionImage::Background() const
{
    const Image* background = _imgBg.Get();
    return background != nullptr ? background->GetColor() : Color::White();
}

void TeamLogoSelectionImage::SetBackground(const Color& color)
{
    if (Image* background = _imgBg.Get()) background->SetColor(color);
}

}  // namespace vexa::game
