/*
 * Shows a team member's card request and lets the player donate to it. SetData stores the request
 * with the player's own copy, works out whether donating is possible and switches the buttons
 * through Enable or Disable. Taps leave through OnDonate and OnDonateMax, and the daily limit is
 * left to whoever listens to CheckDailyDonations. The donated text has two uses: SetData writes
 * the count and UpdateDonationLockTimer replaces it with a countdown.
 */
#include "home/team/requests/TeamStreamCardRequestItemView.h"

#include "data/rows/CardRows.h"
#include "data/rows/TeamRows.h"
#include "framework/localisation/FormatUtils.h"
#include "framework/localisation/Translator.h"
#include "home/team/commands/TeamTextRules.h"
#include "home/team/requests/DonationRules.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

#include <string>

namespace vexa::game::home::team
{

void TeamStreamCardRequestItemView::Awake()
{
    if (HasParts())
    {
        // Kept before Disable can overwrite the button's colours; Enable later puts these back on
        // both buttons.
        _normalColor = Parts().BtnDonate->Colors();
        Wire(Parts().BtnDonate->OnClick, [this] { OnDonate.Invoke(); });
        Wire(Parts().BtnDonateMax->OnClick, [this] { OnDonateMax.Invoke(); });
        // The title contains a player's name, so markup typed into a name is shown as plain text.
        Parts().TxtTitle->SetRichText(false);
    }
    ViewWithParts::Awake();
}

void TeamStreamCardRequestItemView::SetData(std::shared_ptr<TeamStreamCardRequestEntity> entity,
                                            std::uint32_t userId,
                                            std::shared_ptr<CollectionCardEntity> collectionCard,
                                            std::int32_t maxPerDonor,
                                            std::optional<vexa::platform::Sprite> cardIcon)
{
    if (entity == nullptr) return;
    const TeamStreamCardRequestItemParts& parts = Parts();
    // Item and CardRequest share the same request. Item has to be set first, because the move on
    // the next line empties entity.
    Item = entity;
    CardRequest = std::move(entity);
    CollectionCard = std::move(collectionCard);
    _userId = userId;
    _maxPerDonor = maxPerDonor;
    _donated = DonationRules::Donated(*CardRequest, userId);
    parts.TxtDonated->SetText(Translator::Format(FormatUtils::CurrentMaxFormat, _donated, maxPerDonor));
    const bool own = CardRequest->user->id == userId;
    // Donating needs a copy in hand, someone else's request and room below the maximum. With a
    // maximum of 4, 1 donated and 2 copies held the buttons are on; with 0 copies or 4 donated
    // they are off.
    if (CollectionCard != nullptr && !own && CollectionCard->amount >= 1 && _donated < maxPerDonor)
    {
        Enable();
        // Comes after Enable so that a listener that finds the daily limit reached can still
        // disable the buttons.
        CheckDailyDonations.Invoke();
    }
    else
    {
        Disable();
    }
    parts.LoadoutCardItem->SetData(CollectionCard != nullptr ? CollectionCard->level : 0,
                                   CardRequest->v_card->rarity, std::move(cardIcon));
    vexa::platform::Transform& fill = parts.ImgReceivedFill->GetGameObject().GetTransform();
    // The bar grows by its x scale: 10 received of 40 gives 0.25.
    fill.SetLocalScale({DonationRules::ReceivedFill(CardRequest->amount, CardRequest->max), 1.0f, 1.0f});
    if (vexa::platform::RectTransform* rect = RectTransform()) rect->SetAnchoredPositionX(0.0f);
    // Disable does not refresh the texts, so this call is what writes them for a request that
    // cannot be donated to.
    UpdateLocalization();
}

// Leaves TxtDonated alone, so a language change does not wipe a running countdown.
void TeamStreamCardRequestItemView::UpdateLocalization()
{
    if (CardRequest == nullptr) return;
    const TeamStreamCardRequestItemParts& parts = Parts();
    const LanguageAsset& texts = Translator::GetTranslation();
    parts.TxtDonateMax->SetText(Translator::Format("+ {0}", texts.label_max));
    parts.TxtDonate->SetText(texts.label_donate);
    parts.TxtTitle->SetText(Translator::Format(texts.label_requesting_cards, CardRequest->user->name));
    parts.TxtDonatedLabel->SetText(texts.label_donated);
    // These labels read markup of their own: whatever else goes in is escaped.
    const std::string white = "<color=white>";
    const std::string held = CollectionCard != nullptr ? std::to_string(CollectionCard->amount) : "-";
    const std::string upgrade = CollectionCard != nullptr && CollectionCard->v_card_upgrade_amount != 0
                                    ? std::to_string(CollectionCard->v_card_upgrade_amount) + "</color>"
                                    : "-";
    parts.TxtAvailable->SetText(
        Translator::Format(texts.label_available, white + TeamTextRules::EscapeMarkup(held), upgrade));
    // The colour tag opens before the received amount and closes after the maximum, so label text
    // between the two is white as well.
    parts.TxtReceived->SetText(Translator::Format(texts.label_cards_received,
                                                  white + std::to_string(CardRequest->amount),
                                                  std::to_string(CardRequest->max) + "</color>"));
}

void TeamStreamCardRequestItemView::Enable()
{
    ButtonsInteractable = true;
    for (vexa::platform::Button* button : {Parts().BtnDonate.Get(), Parts().BtnDonateMax.Get()})
    {
        button->SetTransition(vexa::platform::Transition::ColorTint);
        button->SetColors(_normalColor);
    }
    UpdateLocalization();
}

// Only the look and the ButtonsInteractable flag change. The click handlers stay wired, so a tap
// still raises OnDonate or OnDonateMax and the listener has to check the flag.
void TeamStreamCardRequestItemView::Disable()
{
    ButtonsInteractable = false;
    // DisabledColor is never overwritten below, so calling Disable again gives the same result.
    const vexa::platform::Color disabled = Parts().BtnDonateMax->Colors().DisabledColor;
    for (vexa::platform::Button* button : {Parts().BtnDonate.Get(), Parts().BtnDonateMax.Get()})
    {
        vexa::platform::ColorBlock colors = button->Colors();
        colors.NormalColor = disabled;
        colors.HighlightedColor = disabled;
        colors.PressedColor = disabled;
        colors.SelectedColor = disabled;
        button->SetColors(colors);
        button->SetTransition(vexa::platform::Transition::None);
    }
}

void TeamStreamCardRequestItemView::UpdateDonationLockTimer(TimeSpan remainingTime)
{
    const std::int64_t second = TimeSpan::TicksPerSecond;
    // Rounds up to whole seconds, so 1.2 seconds shows as 2 and exactly 3 stays 3. The countdown
    // reaches zero only when no time is left.
    const TimeSpan shown{(remainingTime.Ticks + second - 1) / second * second};
    Parts().TxtDonated->SetText(FormatUtils::StampToHoursMinsSecs(shown));
}

}  // namespace vexa::game::home::team
