/*
 * Shows one card of the league summary in a popup that is hidden through its canvas group, not by
 * deactivating its object. Awake starts it hidden, SetData fills it from a card and shows it, and
 * a tap hides it again. The frame's height from before the first card is kept as the base for
 * every later one.
 */
#include "home/progression/LeagueSummaryCardInfoPopupView.h"

#include "framework/localisation/Translator.h"

#include <string>

namespace vexa::game::home::progression
{

std::pair<std::string_view, std::string_view> LeagueSummaryCardInfoPopupView::KeyPrefixes(
    std::string_view type)
{
    if (type == "car") return {"label_car_", "text_desc_car_"};
    if (type == "component") return {"label_component_", "text_desc_component_"};
    if (type == "perk") return {"label_perk_", "text_desc_perk_"};
    // The description prefix is spelled differently from the others, so it cannot be built from
    // the type.
    if (type == "power_up") return {"label_power_up_", "text_descr_"};
    return {"", ""};
}

void LeagueSummaryCardInfoPopupView::Awake()
{
    SetShown(false);
    ViewWithParts::Awake();
}

void LeagueSummaryCardInfoPopupView::SetData(const CollectionCardEntity& card,
                                             const std::optional<vexa::platform::Sprite>& cardIcon)
{
    const LeagueSummaryCardInfoPopupViewParts& parts = Parts();
    vexa::platform::RectTransform& frame = *parts.PopupHeight;
    if (!_height) _height = frame.SizeDelta().y;
    const auto [namePrefix, descriptionPrefix] = KeyPrefixes(card.type);
    const std::string& name = card.v_card->name;
    parts.ImgIcon->SetSprite(cardIcon);
    parts.TxtLabelCardName->SetText(Translator::GetTranslation(std::string(namePrefix) + name));
    parts.TxtCardInfo->SetText(Translator::GetTranslation(std::string(descriptionPrefix) + name));
    // Adding to the kept base stops cards from piling up: with a base of 200, a text 60 high gives
    // 260 and a next one of 40 gives 240, not 300.
    frame.SetSizeDelta({frame.SizeDelta().x, *_height + parts.TxtCardInfo->PreferredHeight()});
    SetShown(true);
}

void LeagueSummaryCardInfoPopupView::OnPointerClick(vexa::platform::PointerEventData&)
{
    vexa::platform::RectTransform& frame = *Parts().PopupHeight;
    if (_height) frame.SetSizeDelta({frame.SizeDelta().x, *_height});
    SetShown(false);
}

void LeagueSummaryCardInfoPopupView::SetShown(bool shown)
{
    vexa::platform::CanvasGroup& group = *Parts().PopupCanvasGroup;
    group.SetAlpha(shown ? 1.0f : 0.0f);
    group.SetInteractable(shown);
    group.SetBlocksRaycasts(shown);
}

}  // namespace vexa::game::home::progression
