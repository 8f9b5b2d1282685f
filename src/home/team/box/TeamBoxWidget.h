#pragma once

#include "framework/views/LocalizedGameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "home/team/box/TeamBoxRules.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <optional>
#include <string>

namespace vexa::game::home::team
{

struct TeamBoxWidgetParts
{
    ViewPart<vexa::platform::Text> TxtLevel;
    ViewPart<vexa::platform::Text> TxtTimer;
    ViewPart<vexa::platform::Text> TxtLevelTokens;
    ViewPart<vexa::platform::Image> ImgLevelProgress;
    ViewPart<vexa::platform::Image> ImgToolbox;
    // Around the level's tokens, the bar and the countdown.
    ViewPart<vexa::platform::CanvasGroup> ContProgress;
    ViewPart<vexa::platform::Button> BtnCollect;
    ViewPart<vexa::platform::Button> BtnInfo;
    ViewPart<vexa::platform::Text> TxtCollect;
};

// The own team's box in small: its level and progress with the round's countdown while a round runs, or an
// open button once the box can be collected.
class TeamBoxWidget : public ViewWithParts<LocalizedGameView, TeamBoxWidgetParts>
{
public:
    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<>& OnCollect() { return Parts().BtnCollect->OnClick; }
    vexa::platform::UiEvent<>& OnInfo() { return Parts().BtnInfo->OnClick; }

    void Init(std::optional<vexa::platform::Sprite> toolboxSprite);
    void SetProgress(const TeamBoxRules::Figures& figures);
    void SetLevel(const std::string& level) { Parts().TxtLevel->SetText(level); }
    void SetTimerText(const std::string& text) { Parts().TxtTimer->SetText(text); }
    void SetCollectActive(bool active);
    void SetProgressAlpha(float alpha) { Parts().ContProgress->SetAlpha(alpha); }
    void UpdateLocalization() override;

    bool IsCollectActive() const;
    // The bar's horizontal scale.
    float Fill() const;

protected:
    void Awake() override;
};

}  // namespace vexa::game::home::team
