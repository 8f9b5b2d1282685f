#pragma once

#include "app/modals/DialogView.h"
#include "data/rows/ShopRows.h"
#include "data/rows/ToolboxQuestRows.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "home/shop/ToolboxContent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vexa::game::home::shop
{

// What the builder of the dialog hands over.
struct ToolboxContentInfoDialogParts
{
    ViewPart<vexa::platform::Image> ImgIcon;
    ViewPart<vexa::platform::Text> TxtName;
    ViewPart<vexa::platform::Text> TxtCreditsLabel;
    ViewPart<vexa::platform::Text> TxtCreditsAmount;
    ViewPart<vexa::platform::Text> TxtCardsLabel;
    ViewPart<vexa::platform::Text> TxtTotalAmount;
    ViewPart<vexa::platform::Text> TxtRareLabel;
    ViewPart<vexa::platform::Text> TxtRareAmount;
    ViewPart<vexa::platform::Text> TxtEpicLabel;
    ViewPart<vexa::platform::Text> TxtEpicAmount;
    ViewPart<vexa::platform::Text> TxtLegendaryLabel;
    ViewPart<vexa::platform::Text> TxtLegendaryAmount;
    ViewPart<vexa::platform::Text> TxtButtonLabel;
    ViewPart<vexa::platform::Button> BtnOk;
};

// Shows what a toolbox of a given type and level holds; information only (scene 46).
class ToolboxContentInfoDialog : public ViewWithParts<modals::DialogView, ToolboxContentInfoDialogParts>
{
public:
    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<> OnOk;

    // The toolbox's name in upper case, its icon and its contents.
    void SetData(const ToolboxEntity& toolbox, std::optional<vexa::platform::Sprite> icon);

    vexa::platform::Button* OkButton() const { return Parts().BtnOk.Get(); }
    std::string NameText() const { return Parts().TxtName->GetText(); }
    // The content elements; a label destroyed for a rarity the box does not guarantee reads null.
    ToolboxContentTexts Content() const;

protected:
    void Awake() override;
};

}  // namespace vexa::game::home::shop
