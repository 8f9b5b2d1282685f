#include "home/shop/BuyWithAntimatterConfirmationDialog.h"

#include "framework/localisation/Translator.h"

namespace vexa::game::home::shop
{

void BuyWithAntimatterConfirmationDialog::Awake()
{
    if (HasParts())
    {
        const BuyWithAntimatterConfirmationDialogParts& parts = Parts();
        Wire(parts.BtnConfirm->OnClick, [this] { ConfirmClicked.Invoke(); });
        Wire(parts.BtnCancel->OnClick, [this] { CancelClicked.Invoke(); });
    }
    DialogView::Awake();
}

void BuyWithAntimatterConfirmationDialog::SetData(const std::string& info, std::int32_t antimatter)
{
    const LanguageAsset& texts = Translator::GetTranslation();
    // One title for every use: the perk slot is the only purchase that asks through this dialog.
    SetTitle(texts.label_buy_perk_slot);
    const BuyWithAntimatterConfirmationDialogParts& parts = Parts();
    parts.TxtInfo->SetText(info);
    parts.LabelBtnConfirm->SetText(Translator::Format("{0:n0}", antimatter));
    parts.LabelBtnCancel->SetText(texts.label_cancel);
}

}  // namespace vexa::game::home::shop
