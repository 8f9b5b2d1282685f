/*
 * Draws a team emblem from a background and two icon layers, child images that are found by name
 * and cached. The SetData overload with colour indices looks the colours up and hands on to the
 * other, which fills both layers or shows an override sprite alone on the second. Each path writes
 * the sprite and colour of both layers when they exist, so a reused widget keeps nothing of the
 * team it showed before.
 */
#include "framework/widgets/TeamLogo.h"

#include "framework/views/ColorConstants.h"
#include "framework/views/ComponentCache.h"
#include "platform/core/GameObject.h"

namespace vexa::game
{

vexa::platform::Image* TeamLogo::Part(vexa::platform::Handle<vexa::platform::Image>& cached, const char* name)
{
    // The search by name runs again once the cached image is gone; the result can be null, which
    // the callers check.
    if (ComponentCache::IsGone(cached))
        cached = ComponentCache::FindNamed<vexa::platform::Image>(GetGameObject(), name);
    return cached.Get();
}

vexa::platform::Image* TeamLogo::Background() { return Part(_imgBg, "ImgBg"); }
vexa::platform::Image* TeamLogo::IconL1() { return Part(_imgIconL1, "ImgIconL1"); }
vexa::platform::Image* TeamLogo::IconL2() { return Part(_imgIconL2, "ImgIconL2"); }

void TeamLogo::SetData(std::optional<vexa::platform::Sprite> icon1,
                       std::optional<vexa::platform::Sprite> icon2, int backgroundColorIndex,
                       int foregroundColorIndex, std::optional<vexa::platform::Sprite> overrideIcon)
{
    // The background index tints the first icon layer and the foreground index the second; the
    // background image itself gets the fixed TeamLogoBG colour.
    SetData(std::move(icon1), std::move(icon2),
            ColorConstants::GetTeamLogoColorForIndex(backgroundColorIndex),
            ColorConstants::GetTeamLogoColorForIndex(foregroundColorIndex), std::move(overrideIcon));
}

void TeamLogo::SetData(std::optional<vexa::platform::Sprite> icon1,
                       std::optional<vexa::platform::Sprite> icon2, vexa::platform::Color color1,
                       vexa::platform::Color color2, std::optional<vexa::platform::Sprite> overrideIcon)
{
    if (auto* background = Background()) background->SetColor(ColorConstants::TeamLogoBG);
    // An override is the whole emblem: alone and untinted on the background, whatever the widget showed
    // before (a reused row may have drawn another team).
    if (overrideIcon)
    {
        if (auto* layer1 = IconL1())
        {
            layer1->SetSprite(std::nullopt);
            layer1->SetColor(ColorConstants::Clear);
        }
        if (auto* layer2 = IconL2())
        {
            layer2->SetSprite(std::move(overrideIcon));
            layer2->SetColor(ColorConstants::White);
        }
        // Going on would replace the override with icon2 or _spNone and tint it with color2.
        return;
    }
    if (auto* layer1 = IconL1())
    {
        // A missing icon is replaced by _spNone, which still takes the layer's team colour.
        layer1->SetSprite(icon1 ? std::move(icon1) : _spNone);
        layer1->SetColor(color1);
    }
    if (auto* layer2 = IconL2())
    {
        layer2->SetSprite(icon2 ? std::move(icon2) : _spNone);
        layer2->SetColor(color2);
    }
}

void TeamLogo::Reset()
{
    if (auto* background = Background()) background->SetColor(ColorConstants::PowerUpIcons);
    if (auto* layer1 = IconL1())
    {
        layer1->SetSprite(_spNone);
        layer1->SetColor(ColorConstants::White);
    }
    // Only the first layer shows the _spNone sprite; this one is emptied and made fully
    // transparent with an alpha of 0.
    if (auto* layer2 = IconL2())
    {
        layer2->SetSprite(std::nullopt);
        layer2->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    }
}

}  // namespace vexa::game
