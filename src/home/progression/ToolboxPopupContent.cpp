/*
 * Writes a slot's box into the part shared by the toolbox popups: pointer, picture, amounts,
 * guaranteed rarities and boost buttons. Init has to run before SetData, because it stores the
 * normal button colours that SetBoostLook puts back on an available boost. SetData takes the box's
 * contents from the toolbox row, the extra cards and remaining boosts from the slot row, and the
 * boost sizes from the ad configuration, which may be null.
 */
#include "home/progression/ToolboxPopupContent.h"

#include "framework/NLog.h"
#include "framework/localisation/FormatUtils.h"
#include "framework/localisation/Translator.h"
#include "home/shell/HomeConstants.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Transform.h"

namespace vexa::game::home::progression
{

std::string ToolboxPopupContent::CreditsText(std::int32_t softMin, std::int32_t softMax)
{
    if (softMin == softMax) return std::to_string(softMin);
    return Translator::Format(FormatUtils::MinToMaxFormat, softMin, softMax);
}

// A bonus of zero or less is left out altogether, so no "+ 0" appears.
std::string ToolboxPopupContent::CardsText(std::int32_t cards, std::int32_t cardBonus)
{
    std::string text = std::to_string(cards);
    if (cardBonus > 0) text += " + " + std::to_string(cardBonus);
    return text;
}

void ToolboxPopupContent::Init(const vexa::platform::Button& normalLook)
{
    const ToolboxPopupContentParts& parts = Parts();
    parts.TxtCreditsLabel->SetText(Translator::GetTranslation("label_credits"));
    parts.TxtPowerupsLabel->SetText(Translator::GetTranslation("label_cards"));
    parts.TxtOpenNowLabel->SetText(Translator::GetTranslation("label_open_now"));
    parts.TxtRareLabel->SetText(Translator::GetTranslation("label_rarity_rare"));
    parts.TxtEpicLabel->SetText(Translator::GetTranslation("label_rarity_epic"));
    parts.TxtLegendaryLabel->SetText(Translator::GetTranslation("label_rarity_legendary"));
    // Copied by value, so later colour changes on the source button do not reach the boost
    // buttons.
    _normalColor = normalLook.Colors();
}

void ToolboxPopupContent::SetData(int slotIndex, const ToolboxEntity& toolboxData,
                                  const std::optional<vexa::platform::Sprite>& icon,
                                  const ToolboxSlotEntity& toolboxSlot,
                                  const AdSaleRewardConfigEntity* adSale)
{
    const ToolboxPopupContentParts& parts = Parts();
    constexpr auto& positions = shell::HomeConstants::ToolboxSlotPositions;
    // The sign is tested before the cast, since a negative index would otherwise turn into a huge
    // unsigned one. The rest of the popup is filled even when the pointer is skipped.
    if (slotIndex >= 0 && static_cast<std::size_t>(slotIndex) < positions.size())
    {
        vexa::platform::GameObject& peak = parts.ImgPeak->GetGameObject();
        if (auto* rect = peak.GetComponent<vexa::platform::RectTransform>())
            rect->SetAnchoredPositionX(positions[static_cast<std::size_t>(slotIndex)]);
        // Only x is replaced; y and z keep their values. Slots 0 and 1 get -1, slots 2 and 3 get
        // 1.
        vexa::platform::Vector3 scale = peak.GetTransform().LocalScale();
        // The left half's pointer is mirrored.
        scale.x = slotIndex < 2 ? -1.0f : 1.0f;
        peak.GetTransform().SetLocalScale(scale);
    }
    else
        NLog::LogWarningFormat("A toolbox popup for slot index {0} has no slot to point at", slotIndex);

    parts.ImgToolbox->SetSprite(icon);
    // Has to follow SetSprite, because the native size is that of the sprite just assigned.
    parts.ImgToolbox->SetNativeSize();
    parts.TxtTitle->SetText(
        Translator::GetTranslation(std::string(Translator::LabelToolboxPrefix) + toolboxData.type) + " " +
        Translator::Format(Translator::GetTranslation("label_league_number"),
                           std::to_string(toolboxData.level)));
    parts.TxtCreditsValue->SetText(CreditsText(toolboxData.soft_min, toolboxData.soft_max));
    parts.TxtPowerupsValue->SetText(CardsText(toolboxData.cards, toolboxSlot.card_bonus));
    ShowGuaranteed(parts.TxtRareLabel.Get(), parts.TxtRareAmount.Get(), toolboxData.guaranteed_rare);
    ShowGuaranteed(parts.TxtEpicLabel.Get(), parts.TxtEpicAmount.Get(), toolboxData.guaranteed_epic);
    ShowGuaranteed(parts.TxtLegendaryLabel.Get(), parts.TxtLegendaryAmount.Get(),
                   toolboxData.guaranteed_legendary);

    // A missing configuration gives a hint of "-0", a reduction of 30 gives "-30".
    const std::int32_t reduction = adSale != nullptr ? adSale->unlocking_time_reduction : 0;
    // Guards each bound by itself: with a single configured value of 5, the hint receives 5 and 0.
    const auto bound = [adSale](std::size_t index) {
        return adSale != nullptr && index < adSale->content_boost_min_max.size()
                   ? adSale->content_boost_min_max[index]
                   : 0;
    };
    parts.TxtBtnAdsalesLabel->SetText(Translator::GetTranslation("label_toolbox_boost_time"));
    parts.TxtBtnAdsalesHint->SetText(Translator::Format(
        Translator::GetTranslation("text_toolbox_slot_adsales_hint"), "-" + std::to_string(reduction)));
    SetBoostLook(*parts.BtnAdsales, toolboxSlot.time_reductions > 0);
    parts.TxtBtnLabelBoostContent->SetText(Translator::GetTranslation("label_toolbox_boost_content"));
    parts.TxtBtnHintBoostContent->SetText(Translator::Format(
        Translator::GetTranslation("text_toolbox_slot_adsales_hint_content"), bound(0), bound(1)));
    SetBoostLook(*parts.BtnBoostContent, toolboxSlot.content_boosts > 0);
    parts.TxtLabelBoostContent->SetText(Translator::GetTranslation("label_toolbox_boost"));

    // A tutorial box has no boosts.
    const bool boosts = toolboxData.type != ToolboxSlotEntity::TutorialToolboxType;
    // Set in both directions, so filling the same content with another type of box brings the
    // boost controls back.
    parts.BtnAdsales->GetGameObject().SetActive(boosts);
    parts.BtnBoostContent->GetGameObject().SetActive(boosts);
    parts.TxtLabelBoostContent->GetGameObject().SetActive(boosts);
}

// Shows the amount of a guaranteed rarity, or removes the rarity from the popup when the count is
// zero or less. The amount sits under its label, so destroying the label's object takes both away.
void ToolboxPopupContent::ShowGuaranteed(vexa::platform::Text* label, vexa::platform::Text* amount,
                                         std::int32_t count)
{
    if (label == nullptr) return;
    if (count > 0)
    {
        if (amount != nullptr) amount->SetText(std::to_string(count));
        return;
    }
    // Nothing here creates the label again, so a rarity removed for one box stays removed for the
    // life of this content.
    vexa::platform::GameObject::Destroy(&label->GetGameObject());
}

// Switches a boost button between the stored normal colours and a greyed look, without touching
// whether it can be pressed.
void ToolboxPopupContent::SetBoostLook(vexa::platform::Button& button, bool available)
{
    if (available)
    {
        button.SetTransition(vexa::platform::Transition::ColorTint);
        button.SetColors(_normalColor);
        return;
    }
    // Looks disabled, still takes taps: a tap explains why there is no video.
    vexa::platform::ColorBlock disabled = button.Colors();
    // The button is never made non-interactable here, so its disabled colour would not be used by
    // itself; it is copied into the other states instead. The disabled colour stays unchanged, so
    // repeating this gives the same result.
    disabled.NormalColor = disabled.HighlightedColor = disabled.PressedColor = disabled.SelectedColor =
        disabled.DisabledColor;
    button.SetColors(disabled);
    // With no transition the button also stops reacting visually to presses. The branch above
    // turns tinting on again before it restores the colours.
    button.SetTransition(vexa::platform::Transition::None);
}

}  // namespace vexa::game::home::progression
