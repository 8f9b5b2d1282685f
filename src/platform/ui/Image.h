#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/Sprite.h"

#include <optional>

namespace vexa::platform
{

enum class ImageType
{
    Simple,
    Sliced,
    Tiled,
    Filled,
};

enum class FillMethod
{
    Horizontal,
    Vertical,
    Radial90,
    Radial180,
    Radial360,
};

// A sprite drawn in the object's rectangle; with the Filled type only the fill amount of it shows.
class Image : public Graphic, public ILayoutElement
{
public:
    const std::optional<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::optional<Sprite> sprite) { _sprite = std::move(sprite); }
    // Shown instead of the sprite while set; sprite-swap transitions use it.
    const std::optional<Sprite>& OverrideSprite() const { return _overrideSprite; }
    void SetOverrideSprite(std::optional<Sprite> sprite) { _overrideSprite = std::move(sprite); }
    // The sprite that shows: the override, else the sprite.
    const std::optional<Sprite>& ActiveSprite() const { return _overrideSprite ? _overrideSprite : _sprite; }

    ImageType Type() const { return _type; }
    void SetType(ImageType type) { _type = type; }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    float FillAmount() const { return _fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }

    // Sizes the rectangle to the active sprite's size, collapsing the anchors onto the lower one; without
    // a sprite nothing changes.
    void SetNativeSize();

    float PreferredWidth() const override;
    float PreferredHeight() const override;

private:
    std::optional<Sprite> _sprite;
    std::optional<Sprite> _overrideSprite;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    float _fillAmount = 1.0f;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
};

}  // namespace vexa::platform
