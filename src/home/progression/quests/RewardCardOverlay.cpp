/*
 * Fills the full-screen reward view with title, name, amount and card picture, then grows the
 * reward container into place. A tap only raises OnClose; closing the overlay is left to the
 * listener.
 */
#include "home/progression/quests/RewardCardOverlay.h"

#include "framework/localisation/Translator.h"
#include "home/progression/CardRewardIcons.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

#include <string>

namespace vexa::game::home::progression
{

// The prefix is joined to the card's name to form a translation key: a "perk" card named "x" looks
// up "label_perk_x". An unlisted type gives an empty prefix, so the bare name is the key.
std::string_view RewardCardOverlay::NamePrefix(std::string_view cardType)
{
    if (cardType == "car") return "label_car_";
    if (cardType == "component") return "label_component_";
    if (cardType == "perk") return "label_perk_";
    if (cardType == "power_up") return "label_power_up_";
    return {};
}

void RewardCardOverlay::SetData(const ResultRewardCardEntity* reward, const CollectionCardEntity* card,
                                const IAssetManager* assets)
{
    const RewardCardOverlayParts& parts = Parts();
    parts.TxtOverlayTitle->SetText(Translator::GetTranslation("label_your_reward"));
    parts.TxtName->SetText(
        card != nullptr ? Translator::GetTranslation(std::string(NamePrefix(card->type)) + card->v_card->name)
                        : std::string());
    parts.TxtAmount->SetText(reward != nullptr ? "x" + std::to_string(reward->card.amount) : std::string());
    if (card != nullptr && assets != nullptr)
    {
        parts.ItemIcon->SetSprite(assets->GetCardSprite(CardRewardIcons::KeyOf(*card), AssetSize::L, true));
        // The native size comes from the sprite, so this has to follow SetSprite.
        parts.ItemIcon->SetNativeSize();
    }
    vexa::platform::GameObject& container = *parts.CntReward;
    // The tween is given only its end scale, so the container must be at zero first to be seen
    // growing.
    container.GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    vexa::platform::Tweens::Scale(container, {1.0f, 1.0f, 1.0f}, GrowSeconds);
}

void RewardCardOverlay::OnPointerClick(vexa::platform::PointerEventData&) { OnClose.Invoke(); }

void RewardCardOverlay::OnDestroy()
{
    // A tap can close the overlay before the growth ends, so the tween is cancelled before its
    // target goes.
    if (auto* container = Parts().CntReward.Get()) vexa::platform::Tweens::Cancel(*container);
    ViewWithParts::OnDestroy();
}

}  // namespace vexa::game::home::progression
