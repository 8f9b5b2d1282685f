/*
 * Shows the tile of a locked card, with a lock in the rarity's colour and a title saying why the
 * card is unavailable. SetData takes the card and raises OnViewInitialized; SetCurrentRewardLevel
 * then sets the lock and the title. The level is kept even while there is no card, so
 * UpdateLocalization can build the title from it later.
 */
#include "home/garage/LockedCollectionCardItem.h"

#include "framework/localisation/EnumUtils.h"
#include "framework/localisation/Translator.h"
#include "framework/views/ColorConstants.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <memory>

namespace vexa::game::home::garage
{

void LockedCollectionCardItem::SetData(std::shared_ptr<CollectionCardEntity> collectionCard,
                                       std::optional<vexa::platform::Sprite> icon, bool isInDeck)
{
    BaseCollectionCardItem::SetData(collectionCard, std::move(icon), isInDeck);
    if (collectionCard && HasParts())
        if (vexa::platform::Image* lock = Parts().ImgLock.Get())
            lock->SetColor(
                ColorConstants::GetColorForRarity(EnumUtils::ToCardRarity(collectionCard->v_card->rarity)));
    // Raised last, after the base class has been given the card and the lock is tinted, since a
    // listener may act on the tile at once.
    OnViewInitialized.Invoke();
}

void LockedCollectionCardItem::SetCurrentRewardLevel(std::int32_t rewardLevel)
{
    _rewardLevel = rewardLevel;
    if (!CollectionCard) return;
    if (vexa::platform::Image* lock = HasParts() ? Parts().ImgLock.Get() : nullptr)
        lock->SetEnabled(CollectionCard->IsLocked(rewardLevel));
    UpdateLocalization();
}

void LockedCollectionCardItem::UpdateLocalization()
{
    if (!CollectionCard) return;
    SetTitle(TitleOf(*CollectionCard, _rewardLevel, SystemClock::UtcNow()));
}

// Without a publish stamp, a card for reward level 5 reads as unlocking at 5 to a player at level
// 3, and as not found to one at level 5. With a stamp the reward level plays no part: 200 days
// ahead gives coming soon, exactly 182 days still gives the date.
std::string LockedCollectionCardItem::TitleOf(const CollectionCardEntity& card, std::int32_t rewardLevel,
                                              DateTime nowUtc)
{
    const LanguageAsset& texts = Translator::GetTranslation();
    const CardEntity& catalogue = *card.v_card;
    if (catalogue.publish_stamp.empty())
        return rewardLevel < catalogue.reward_level
                   ? Translator::Format(texts.label_card_unlocks_at, catalogue.reward_level)
                   : texts.label_not_found;
    // Both sides are UTC instants: the stamp is read with its offset applied.
    if (catalogue.PublishStamp > nowUtc + TimeSpan{ComingSoonDays * TimeSpan::TicksPerDay})
        return texts.label_coming_soon;
    return texts.label_card_unlocks_on + "\n" + ShortDate(catalogue.PublishStamp);
}

std::string LockedCollectionCardItem::ShortDate(DateTime stamp)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(Translator::Culture().Name, status);
    // A culture name that ICU cannot parse falls back to the root locale instead of failing.
    std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createDateInstance(
        icu::DateFormat::kShort, U_SUCCESS(status) ? locale : icu::Locale::getRoot()));
    if (format == nullptr) return {};
    // Without this the formatter would use the default time zone, and a stamp at 23:30 UTC would
    // show the next day at UTC+2. The formatter takes ownership of the zone.
    format->adoptTimeZone(icu::TimeZone::createTimeZone("UTC"));
    // ICU counts milliseconds from 1970.
    icu::UnicodeString text;
    format->format(static_cast<UDate>(stamp.ToUnixMilliseconds()), text);
    std::string result;
    text.toUTF8String(result);
    return result;
}

}  // namespace vexa::game::home::garage
