/*
 * Adds a lock image, a background and a price text to the selectable tile, each held as a
 * reference tied to this object. The setters fetch their part on each call and skip it when it is
 * absent. The locked flag is kept apart from the lock image, so it changes even when there is no
 * image to show it.
 */
#include "framework/widgets/CustomizationImage.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Outline.h"

#include <string>

namespace vexa::game
{
using namespace vexa::platform;

CustomizationImage::CustomizationImage(const CustomizationImage& other)
    : SelectableImage(other)
    , _imgLocked(other._imgLocked)
    , _backGround(other._backGround)
    , _txtPrice(other._txtPrice)
    , _isLocked(other._isLocked)
{
}

void CustomizationImage::SetParts(Image* locked, Image* background, Text* price)
{
    _imgLocked.Set(locked, GetGameObject());
    _backGround.Set(background, GetGameObject());
    _txtPrice.Set(price, GetGameObject());
}

void CustomizationImage::ResolveParts()
{
    // The base Awake calls this override in place of its own version, so the main and highlight
    // images are resolved only through this call.
    SelectableImage::ResolveParts();
    _imgLocked.Resolve(GetGameObject());
    _backGround.Resolve(GetGameObject());
    _txtPrice.Resolve(GetGameObject());
}

void CustomizationImage::Lock()
{
    if (Image* locked = _imgLocked.Get()) locked->SetEnabled(true);
    _isLocked = true;
}

void CustomizationImage::Unlock()
{
    if (Image* locked = _imgLocked.Get()) locked->SetEnabled(false);
    _isLocked = false;
}

void CustomizationImage::SetBgColor(const Color& color)
{
    if (Image* background = _backGround.Get()) background->SetColor(color);
}

void CustomizationImage::Outline(bool onOff)
{
    Image* background = _backGround.Get();
    if (background == nullptr) return;
    // The full name is needed because plain Outline means this method inside the class.
    if (auto* outline = background->GetComponent<vexa::platform::Outline>()) outline->SetEnabled(onOff);
}

void CustomizationImage::SetPrice(int price)
{
    if (Text* text = _txtPrice.Get()) text->SetText(std::to_string(price));
}

}  // namespace vexa::game
