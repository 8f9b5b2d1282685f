#pragma once

#include "data/rows/CardRows.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/ScreenMediator.h"
#include "home/progression/LeagueSummaryCardInfoPopupView.h"
#include "platform/ioc/Inject.h"

#include <memory>

namespace vexa::game::home::progression
{

// Fills the league summary's card popup with the card whose icon was tapped.
class LeagueSummaryCardInfoPopupViewMediator : public ScreenMediator<LeagueSummaryCardInfoPopupView>
{
public:
    vexa::platform::Inject<IAssetManager> AssetManager{this};

    void OnLeagueSummaryCardInfo(std::shared_ptr<CollectionCardEntity> card);
};

}  // namespace vexa::game::home::progression
