#pragma once

#include "framework/localisation/DateTime.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "home/garage/BaseCollectionCardItem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <cstdint>
#include <functional>
#include <string>

namespace vexa::game::home::garage
{

// What the builder of the template "LockedCollectionCardItem" hands over.
struct LockedCollectionCardItemParts
{
    ViewPart<vexa::platform::Image> Icon;
    ViewPart<vexa::platform::Text> TxtTitle;
    // The lock, in the rarity's colour, while the card is locked.
    ViewPart<vexa::platform::Image> ImgLock;
};

// The tile of a card the player cannot use yet: still to be found, to be unlocked by the reward level, or
// to be published. Its title says what is missing.
class LockedCollectionCardItem : public ViewWithParts<BaseCollectionCardItem, LockedCollectionCardItemParts>
{
public:
    // A stamp this far ahead reads as "coming soon" rather than as a date.
    static constexpr std::int64_t ComingSoonDays = 182;

    using ViewWithParts::ViewWithParts;

    // Raised by every SetData: the tile received a card.
    vexa::platform::UiEvent<> OnViewInitialized;

    void SetData(std::shared_ptr<CollectionCardEntity> collectionCard,
                 std::optional<vexa::platform::Sprite> icon, bool isInDeck) override;
    void SetCurrentRewardLevel(std::int32_t rewardLevel);
    void UpdateLocalization() override;

    bool IsLockShown() const { return Parts().ImgLock->Enabled(); }

    // The title of a locked card at that reward level, seen at `nowUtc`.
    static std::string TitleOf(const CollectionCardEntity& card, std::int32_t rewardLevel, DateTime nowUtc);
    // The publish date as a short date of the current culture, in UTC.
    static std::string ShortDate(DateTime stamp);

protected:
    vexa::platform::Image* IconImage() const override { return HasParts() ? Parts().Icon.Get() : nullptr; }
    vexa::platform::Text* TitleText() const override { return HasParts() ? Parts().TxtTitle.Get() : nullptr; }

private:
    std::int32_t _rewardLevel = 0;
};

}  // namespace vexa::game::home::garage
