/*
 * Runs the player search dialog: it checks the typed text, announces a search and lists the hits.
 * The dialog does not search itself; OnSearch tells a listener to, and ShowHits takes the result.
 * Rows are made anew for each result and destroyed by ClearList, not pooled. A click is reported
 * as a position in the list.
 */
#include "home/team/friends/SearchUserDialog.h"

#include "framework/localisation/Translator.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Utf8.h"

#include <algorithm>

namespace vexa::game::home::team
{

void SearchUserDialog::Awake()
{
    if (HasParts())
    {
        const SearchUserParts& parts = Parts();
        const LanguageAsset& texts = Translator::GetTranslation();
        parts.TxtDescr->SetText(texts.text_search_player);
        parts.InputSearchPlaceholder->SetText(texts.label_tag_or_name);
        parts.TxtEmptyResult->SetText(texts.text_empty_user_search);
        parts.TxtEmptyResult->SetEnabled(false);
        // The field starts without a checked text, so the button stays off until OnValueChanged
        // finds one long enough.
        parts.BtnSearch->SetInteractable(false);
        parts.InputSearch->SetRichTextEditing(false);
        parts.RowTemplate->GetGameObject().SetActive(false);
        Wire(parts.BtnSearch->OnClick, [this] { OnSearch.Invoke(); });
        Wire(parts.InputSearch->OnValueChanged, [this](const std::string& text) {
            Parts().BtnSearch->SetInteractable(LongEnough(text));
            Parts().TxtEmptyResult->SetEnabled(false);
        });
        Wire(parts.InputSearch->OnSubmit, [this](const std::string& text) {
            // Submitting from the field bypasses the button, so its disabled state gives no
            // protection here and the length is tested again.
            if (LongEnough(text)) OnSearch.Invoke();
        });
    }
    ViewWithParts::Awake();
    SetTitle(Translator::GetTranslation().label_search_player);
}

void SearchUserDialog::OnDestroy()
{
    _rowClicks.Clear();
    _itemList.clear();
    ViewWithParts::OnDestroy();
}

void SearchUserDialog::SetLimits(int maxLength, int minLength)
{
    Parts().InputSearch->SetCharacterLimit(maxLength);
    _searchLength = minLength;
}

bool SearchUserDialog::LongEnough(const std::string& text) const
{
    // Counts UTF-16 units, not bytes: "é" counts as 1 although it takes two bytes in UTF-8, and a
    // character outside the basic plane counts as 2. With a minimum of 3, "ab" fails and "abc"
    // passes.
    return static_cast<std::int64_t>(vexa::platform::Utf8::Utf16Length(text)) >= _searchLength;
}

void SearchUserDialog::ClearList()
{
    // Connections go first, so no handler remains attached to a row that is being destroyed.
    _rowClicks.Clear();
    for (const auto& row : _itemList)
        if (UserSearchItemView* item = row.Get()) vexa::platform::GameObject::Destroy(&item->GetGameObject());
    _itemList.clear();
    Parts().TxtEmptyResult->SetEnabled(true);
}

void SearchUserDialog::ShowHits(const std::vector<std::shared_ptr<ResultUserSearchEntity>>& hits)
{
    ClearList();
    const SearchUserParts& parts = Parts();
    vexa::platform::RectTransform* content = parts.ScrollRect->Content();
    // The old rows are already gone at this point, so an empty result leaves an empty list.
    if (hits.empty() || content == nullptr) return;
    const std::size_t count = std::min(hits.size(), MaxRows);
    float y = 0.0f;
    float height = 0.0f;
    for (std::size_t index = 0; index < count; ++index)
    {
        vexa::platform::GameObject* made = vexa::platform::GameObject::Instantiate(
            parts.RowTemplate->GetGameObject(), &content->GetGameObject());
        auto* item = made->GetComponent<UserSearchItemView>();
        // Each hit gets one row in the same order, so the position found equals the index of the
        // hit.
        _rowClicks.Add(item->OnClick.Connect([this](UserSearchItemView* clicked) {
            for (std::size_t at = 0; at < _itemList.size(); ++at)
                if (_itemList[at].Get() == clicked) OnItemClick.Invoke(static_cast<std::int32_t>(at));
        }));
        vexa::platform::RectTransform* rect = item->RectTransform();
        height = rect != nullptr ? rect->Height() : 0.0f;
        // The first row stays at 0 and each later one moves down by its height plus the gap. Rows
        // 50 high with a gap of 5 would stand at 0, -55 and -110.
        if (index > 0) y -= height + GapY;
        if (rect != nullptr) rect->SetAnchoredPosition({0.0f, y});
        _itemList.emplace_back(item);
        // The copy comes from an inactive template, so it has to be switched on.
        made->SetActive(true);
        item->Init(hits[index]);
    }
    // Uses the position and height left by the last row. In the example above that is
    // ContentPadding + 110 + 50, less the content's own offset.
    content->SetSizeWithCurrentAnchors(vexa::platform::RectTransform::Axis::Vertical,
                                       ContentPadding - y + height - content->AnchoredPosition().y);
    parts.ScrollRect->SetVerticalNormalizedPosition(1.0f);
}

}  // namespace vexa::game::home::team
