#pragma once

#include "app/modals/DialogView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/tween/TweenRecord.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <cstdint>
#include <string>

namespace vexa::game::home::progression
{

// What the season reward dialog's builder hands over.
struct SeasonRewardDialogParts
{
    ViewPart<vexa::platform::Button> BtnOpen;
    ViewPart<vexa::platform::Text> TxtBtnOpen;
    ViewPart<vexa::platform::Text> TxtChampionLabel;
    ViewPart<vexa::platform::Text> TxtChampionValue;
    ViewPart<vexa::platform::Text> TxtChampionName;
    ViewPart<vexa::platform::Text> TxtPersonalBestLabel;
    ViewPart<vexa::platform::Text> TxtPersonalBestValue;
    ViewPart<vexa::platform::Text> TxtFinalScoreLabel;
    ViewPart<vexa::platform::Text> TxtFinalScoreValue;
    ViewPart<vexa::platform::Text> TxtPosition;
    ViewPart<vexa::platform::Text> TxtRewardLabel;
    ViewPart<vexa::platform::Text> TxtRewardDescr;
};

// The end of a season: its champion, the player's best and position, the trophies counting down to the
// new season's count, and the season toolbox to open once they have. It has no close button.
class SeasonRewardDialog : public ViewWithParts<modals::DialogView, SeasonRewardDialogParts>
{
public:
    static constexpr float CountDelaySeconds = 1.5f;
    static constexpr float CountSeconds = 2.5f;

    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<> OnOpen;

    // No champion (no season, no winner) leaves the champion's lines empty.
    void SetData(const std::string& championName, std::optional<std::int32_t> championMaxTrophies,
                 std::int32_t ownMaxTrophies, std::int32_t toolboxLevel, int percentage,
                 std::int32_t currentTrophies);

    bool HasCounted() const { return _counted; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    vexa::platform::TweenId _count = 0;
    bool _counted = false;
};

}  // namespace vexa::game::home::progression
