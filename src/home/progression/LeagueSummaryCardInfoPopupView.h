#pragma once

#include "data/rows/CardRows.h"
#include "framework/views/GameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

#include <optional>
#include <string_view>
#include <utility>

namespace vexa::game::home::progression
{

// What the league summary's card popup hands over.
struct LeagueSummaryCardInfoPopupViewParts
{
    ViewPart<vexa::platform::Text> TxtLabelCardName;
    ViewPart<vexa::platform::Image> ImgIcon;
    ViewPart<vexa::platform::Text> TxtCardInfo;
    ViewPart<vexa::platform::CanvasGroup> PopupCanvasGroup;
    // Grows with the description.
    ViewPart<vexa::platform::RectTransform> PopupHeight;
};

// The small popup that names a card of the league summary and explains it; a tap on it closes it.
class LeagueSummaryCardInfoPopupView : public ViewWithParts<GameView, LeagueSummaryCardInfoPopupViewParts>,
                                       public vexa::platform::IPointerClickHandler
{
public:
    using ViewWithParts::ViewWithParts;

    // The name and description key prefixes of a card type; none for an unknown type.
    static std::pair<std::string_view, std::string_view> KeyPrefixes(std::string_view type);

    void SetData(const CollectionCardEntity& card, const std::optional<vexa::platform::Sprite>& cardIcon);
    void OnPointerClick(vexa::platform::PointerEventData& eventData) override;

    bool IsShown() const { return Parts().PopupCanvasGroup->Alpha() > 0.0f; }

protected:
    void Awake() override;

private:
    void SetShown(bool shown);

    // The height without a description, taken once: the popup grows from it for every card.
    std::optional<float> _height;
};

}  // namespace vexa::game::home::progression
