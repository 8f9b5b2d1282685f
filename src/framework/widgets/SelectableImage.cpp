/*
 * Drives two images through references that may be empty: the main one carries the colour and
 * sprite, the other is switched on and off as the highlight. The highlight's enabled flag is
 * itself the selected state, so without that image IsSelected stays false. Without a main image
 * the getters fall back to white and to no sprite.
 */
#include "framework/widgets/SelectableImage.h"

namespace vexa::game
{
using namespace vexa::platform;

SelectableImage::SelectableImage(const SelectableImage& other)
    : UiBehaviour(other)
    , _imgMain(other._imgMain)
    , _imgSelection(other._imgSelection)
{
}

void SelectableImage::SetImages(Image* main, Image* selection)
{
    _imgMain.Set(main, GetGameObject());
    _imgSelection.Set(selection, GetGameObject());
}

void SelectableImage::Awake()
{
    // Comes first because Select needs the resolved highlight; being virtual, it also resolves a
    // subclass's parts.
    ResolveParts();
    Select(false);
}

void SelectableImage::ResolveParts()
{
    _imgMain.Resolve(GetGameObject());
    _imgSelection.Resolve(GetGameObject());
}

Color SelectableImage::GetColor() const
{
    const Image* main = _imgMain.Get();
    return main != nullptr ? main->GetColor() : Color::White();
}

void SelectableImage::SetColor(const Color& color)
{
    if (Image* main = _imgMain.Get()) main->SetColor(color);
}

std::optional<Sprite> SelectableImage::GetSprite() const
{
    const Image* main = _imgMain.Get();
    return main != nullptr ? main->GetSprite() : std::nullopt;
}

void SelectableImage::SetSprite(std::optional<Sprite> sprite)
{
    if (Image* main = _imgMain.Get()) main->SetSprite(std::move(sprite));
}

void SelectableImage::Select(bool selected)
{
    if (Image* selection = _imgSelection.Get()) selection->SetEnabled(selected);
}

bool SelectableImage::IsSelected() const
{
    const Image* selection = _imgSelection.Get();
    return selection != nullptr && selection->Enabled();
}

// A tap leaves the selection as it is; the highlight changes only through Select.
void SelectableImage::OnPointerClick(PointerEventData& /*eventData*/) { OnClick.Dispatch(); }

}  // namespace vexa::game
