/*
 * Builds and runs a scrolling list of choices with one row selected at most. Awake hides the row
 * template and wires the two buttons, SetData clones the template once per entry, sizes the
 * content and scrolls it, and later taps arrive in OnClickedAnItem, which moves the selection. The
 * selected row is kept in a handle, and the Choose button follows it.
 */
#include "home/shell/account/ChooseLanguageDialog.h"

#include "framework/localisation/Translator.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vector3.h"

namespace vexa::game::home::shell
{

void ChooseLanguageDialog::Awake()
{
    if (HasParts())
    {
        const ChooseLanguageDialogParts& parts = Parts();
        // The template only lends its shape to the rows.
        parts.LanguageItemTemplate->GetGameObject().SetActive(false);
        // Nothing is selected before SetData runs, so Choose starts disabled.
        parts.BtnChoose->SetInteractable(false);
        Wire(parts.BtnChoose->OnClick, [this] { OnChoose.Invoke(); });
        Wire(parts.BtnCancel->OnClick, [this] { OnClosed.Invoke(); });
    }
    ViewWithParts::Awake();
}

// Call it once per dialog, after Awake: rows are appended to the list and their positions count
// from 0.
void ChooseLanguageDialog::SetData(std::int32_t indexOf, const std::vector<std::string>& entries,
                                   std::string_view type)
{
    const ChooseLanguageDialogParts& parts = Parts();
    vexa::platform::RectTransform& content = *parts.Content;
    vexa::platform::GameObject& rowTemplate = parts.LanguageItemTemplate->GetGameObject();
    for (std::size_t position = 0; position < entries.size(); ++position)
    {
        const auto index = static_cast<std::int32_t>(position);
        vexa::platform::GameObject* copy =
            vexa::platform::GameObject::Instantiate(rowTemplate, &content.GetGameObject());
        // Awake switched the template off, so each copy is switched on here.
        copy->SetActive(true);
        auto* row = copy->GetComponent<LanguageItem>();
        row->SetData(entries[position], index == indexOf, index, type);
        if (index == indexOf) _selectedItem = row;
        if (auto* rect = copy->GetComponent<vexa::platform::RectTransform>())
            rect->SetAnchoredPosition({0.0f, -RowSpacing * static_cast<float>(index)});
        // The row hands itself to the handler, so one handler serves all rows; the connection is
        // kept with the dialog.
        _itemClicks.push_back(row->OnClick.Connect([this](LanguageItem& item) { OnClickedAnItem(item); }));
        _languageItemList.push_back(row);
    }
    // No rows: nothing to size or scroll to.
    if (!_languageItemList.empty())
    {
        // The last row marks the bottom of the list. With five rows it sits at y -400; if it is
        // 100 high and the content is at y 0, the height becomes 40 + 400 + 100 - 0 = 540.
        auto* last = _languageItemList.back()->GetGameObject().GetComponent<vexa::platform::RectTransform>();
        if (last != nullptr)
            content.SetSizeWithCurrentAnchors(
                vexa::platform::RectTransform::Axis::Vertical,
                ContentPadding - last->AnchoredPosition().y + last->Height() - content.AnchoredPosition().y);
    }
    // Scrolls by the selected row's offset: a row at y -300 puts the content at y 300. This comes
    // after the sizing, which reads the content's y and would come out 300 too small otherwise.
    if (LanguageItem* selected = _selectedItem.Get())
        if (auto* rect = selected->GetGameObject().GetComponent<vexa::platform::RectTransform>())
            content.SetAnchoredPositionY(-rect->AnchoredPosition().y);
    parts.BtnChoose->SetInteractable(_selectedItem.Get() != nullptr);
    SetLocalization();
}

void ChooseLanguageDialog::SetLocalization()
{
    const LanguageAsset& texts = Translator::GetTranslation();
    Parts().TxtChoose->SetText(texts.label_ok);
    Parts().TxtCancel->SetText(texts.label_cancel);
}

// The old row is cleared before the new one is set, so tapping the row that is already selected
// leaves it selected.
void ChooseLanguageDialog::OnClickedAnItem(LanguageItem& item)
{
    if (LanguageItem* selected = _selectedItem.Get()) selected->Select(false);
    _selectedItem = &item;
    item.Select(true);
    Parts().BtnChoose->SetInteractable(true);
}

}  // namespace vexa::game::home::shell
