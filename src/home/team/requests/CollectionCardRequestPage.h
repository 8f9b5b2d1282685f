#pragma once

#include "framework/views/GameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "home/team/WidgetConnections.h"
#include "home/team/requests/DonationCardItem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ioc/IPool.h"
#include "platform/tween/Tween.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace vexa::game
{
class CollectionCardEntity;
class IAssetManager;
}  // namespace vexa::game

namespace vexa::game::home::team
{

struct CollectionCardRequestPageParts
{
    ViewPart<vexa::platform::Text> TxtSelectCardInfo;
    ViewPart<vexa::platform::Text> TxtRequestInfo;
    ViewPart<vexa::platform::ScrollRect> CardList;
};

// One page of the request dialog: the cards the member may ask for, three to a row; a tapped tile shows
// its action panel and scrolls into view with it.
class CollectionCardRequestPage : public ViewWithParts<GameView, CollectionCardRequestPageParts>
{
public:
    static constexpr float GapY = 38.0f;
    static constexpr int ItemsPerRow = 3;
    static constexpr float BottomPadding = 250.0f;
    static constexpr float TopMargin = 150.0f;
    static constexpr float PanelMargin = 40.0f;
    static constexpr float ScrollSeconds = 0.2f;

    using ViewWithParts::ViewWithParts;

    // The collection card id of the tile whose select button was pressed.
    vexa::platform::UiEvent<std::uint32_t> OnCardSelect;

    void SetData(std::int32_t rewardLevel, std::int32_t commonAmount, std::int32_t rareAmount,
                 const std::vector<std::shared_ptr<CollectionCardEntity>>& collectionCards,
                 vexa::platform::IPool<vexa::platform::GameObject>* donationCardItem,
                 const IAssetManager* assets);
    virtual std::optional<vexa::platform::Sprite> GetCollectionCardSprite(const CollectionCardEntity& entity,
                                                                          const IAssetManager* assets) const;
    virtual void SetInfoText(std::int32_t rewardLevel, std::int32_t commonAmount,
                             std::int32_t rareAmount) = 0;

    const std::vector<vexa::platform::Handle<DonationCardItem>>& Tiles() const { return _cardItems; }
    // Where the content goes to show `tile` with its action panel; none when it shows already.
    std::optional<float> ScrollTargetFor(const DonationCardItem& tile) const;

protected:
    void OnDestroy() override;

private:
    void OnTileTapped(DonationCardItem* tile);

    std::vector<vexa::platform::Handle<DonationCardItem>> _cardItems;
    WidgetConnections<vexa::platform::UiConnection> _tileEvents;
    vexa::platform::TweenId _tweenId = 0;
};

class PowerUpCollectionCardRequestPage final : public CollectionCardRequestPage
{
public:
    using CollectionCardRequestPage::CollectionCardRequestPage;
    void SetInfoText(std::int32_t rewardLevel, std::int32_t commonAmount, std::int32_t rareAmount) override;
};

class PerkCollectionCardRequestPage final : public CollectionCardRequestPage
{
public:
    using CollectionCardRequestPage::CollectionCardRequestPage;
    void SetInfoText(std::int32_t rewardLevel, std::int32_t commonAmount, std::int32_t rareAmount) override;
};

}  // namespace vexa::game::home::team
