/*
 * Shows one toolbox's name, icon and contents above an OK button. Awake sets the fixed captions
 * and passes the button's click on as OnOk; SetData later fills in the figures. Both reach the
 * content texts through Content(), which collects the pointers anew on each call.
 */
#include "home/shop/ToolboxContentInfoDialog.h"

#include "framework/localisation/Translator.h"

namespace vexa::game::home::shop
{

void ToolboxContentInfoDialog::Awake()
{
    // Parts are touched only once the builder has handed them over; the title is set either way.
    if (HasParts())
    {
        Wire(Parts().BtnOk->OnClick, [this] { OnOk.Invoke(); });
        ToolboxContent::SetLabels(Content());
        Parts().TxtButtonLabel->SetText(Translator::GetTranslation().label_ok);
    }
    DialogView::Awake();
    SetTitle(Translator::GetTranslation().label_toolboxes);
}

ToolboxContentTexts ToolboxContentInfoDialog::Content() const
{
    // The list is positional and all ten fields are Text pointers, so a swapped pair would still
    // compile and show figures in the wrong place.
    const ToolboxContentInfoDialogParts& parts = Parts();
    return {parts.TxtCreditsLabel.Get(),   parts.TxtCreditsAmount.Get(), parts.TxtCardsLabel.Get(),
            parts.TxtTotalAmount.Get(),    parts.TxtRareLabel.Get(),     parts.TxtRareAmount.Get(),
            parts.TxtEpicLabel.Get(),      parts.TxtEpicAmount.Get(),    parts.TxtLegendaryLabel.Get(),
            parts.TxtLegendaryAmount.Get()};
}

void ToolboxContentInfoDialog::SetData(const ToolboxEntity& toolbox,
                                       std::optional<vexa::platform::Sprite> icon)
{
    const ToolboxContentInfoDialogParts& parts = Parts();
    parts.ImgIcon->SetSprite(std::move(icon));
    parts.ImgIcon->SetNativeSize();
    parts.TxtName->SetText(Translator::ToUpper(
        Translator::GetTranslation(std::string(Translator::LabelToolboxPrefix) + toolbox.type)));
    ToolboxContent::Fill(Content(), toolbox);
    parts.TxtButtonLabel->SetText(Translator::GetTranslation().label_ok);
}

}  // namespace vexa::game::home::shop
