#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

#include <optional>

namespace vexa::game
{

// A team's logo: a background with two tinted sprite layers, or, for a team with a special logo, the
// override sprite alone, untinted, on the second layer. Parts by name: "ImgBg", "ImgIconL1" and "ImgIconL2";
// a missing layer shows the none sprite.
class TeamLogo : public vexa::platform::Component
{
public:
    static constexpr const char* NoneSpriteName = "teamlogo_none";

    // The palette indices come from the server; one outside the palette draws black.
    void SetData(std::optional<vexa::platform::Sprite> icon1, std::optional<vexa::platform::Sprite> icon2,
                 int backgroundColorIndex, int foregroundColorIndex,
                 std::optional<vexa::platform::Sprite> overrideIcon);
    void SetData(std::optional<vexa::platform::Sprite> icon1, std::optional<vexa::platform::Sprite> icon2,
                 vexa::platform::Color color1, vexa::platform::Color color2,
                 std::optional<vexa::platform::Sprite> overrideIcon);
    // The no-team look.
    void Reset();

    void SetNoneSprite(vexa::platform::Sprite sprite) { _spNone = std::move(sprite); }

    vexa::platform::Image* Background();
    vexa::platform::Image* IconL1();
    vexa::platform::Image* IconL2();

private:
    vexa::platform::Image* Part(vexa::platform::Handle<vexa::platform::Image>& cached, const char* name);

    vexa::platform::Handle<vexa::platform::Image> _imgBg;
    vexa::platform::Handle<vexa::platform::Image> _imgIconL1;
    vexa::platform::Handle<vexa::platform::Image> _imgIconL2;
    vexa::platform::Sprite _spNone{NoneSpriteName, {}};
};

}  // namespace vexa::game
