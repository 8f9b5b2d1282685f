#pragma once

#include "data/rows/RaceRows.h"
#include "data/rows/ServerConfigRows.h"
#include "data/stores/IEntityModel.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/GameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "home/progression/LeagueSummaryItem.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <vector>

namespace vexa::game::home::progression
{

// What the league summary's builder hands over.
struct LeagueSummaryOverlayParts
{
    ViewPart<vexa::platform::Button> BtnOk;
    ViewPart<vexa::platform::Text> TxtBtnOk;
    // Opens the league road.
    ViewPart<vexa::platform::Button> BtnRoad;
    ViewPart<vexa::platform::Text> TxtBtnRoad;
    // The scrolled list the rows go in.
    ViewPart<vexa::platform::RectTransform> Content;
    // The row template, inactive.
    ViewPart<LeagueSummaryItem> Row;
};

// Every league as one row, from league 1 up, scrolled to the player's league; OK closes it, the road button
// shows the leagues on the league road instead.
class LeagueSummaryOverlay : public ViewWithParts<GameView, LeagueSummaryOverlayParts>
{
public:
    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<> OnClose;
    vexa::platform::UiEvent<> OnShowRoad;

    void SetData(int playerRewardLevel, const GeneralConfigEntity& general,
                 const RaceConfigEntity* raceConfig, const IAssetManager* assets,
                 const IEntityModel* account);

    const std::vector<LeagueSummaryItem*>& Rows() const { return _rows; }

protected:
    void Awake() override;

private:
    std::vector<LeagueSummaryItem*> _rows;
};

}  // namespace vexa::game::home::progression
