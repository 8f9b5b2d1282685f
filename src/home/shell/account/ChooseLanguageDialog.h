/*
 * Declares the list dialog and the parts it is built from. The owner fills it through SetData,
 * waits for OnChoose and then reads SelectedItem to learn which row was meant, since the event
 * itself carries nothing. The rows, the selection and the click connections are private state that
 * SetData and OnClickedAnItem keep in step.
 */
#pragma once

#include "app/modals/DialogView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "home/shell/account/LanguageItem.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::game::home::shell
{

struct ChooseLanguageDialogParts
{
    ViewPart<vexa::platform::Button> BtnChoose;
    ViewPart<vexa::platform::Text> TxtChoose;
    ViewPart<vexa::platform::Button> BtnCancel;
    ViewPart<vexa::platform::Text> TxtCancel;
    ViewPart<vexa::platform::RectTransform> Content;
    ViewPart<LanguageItem> LanguageItemTemplate;
};

// The chooser of a language or a region (scene 67): one row per entry, 100 apart, opened scrolled to the
// current one. Choose is usable only while a row is selected.
class ChooseLanguageDialog : public ViewWithParts<modals::DialogView, ChooseLanguageDialogParts>
{
public:
    static constexpr float RowSpacing = 100.0f;
    // Added once to the content height, below the last row.
    static constexpr float ContentPadding = 40.0f;

    using ViewWithParts::ViewWithParts;
    // Copies the base only: the events, rows, selection and click connections of the copy start
    // out empty.
    ChooseLanguageDialog(const ChooseLanguageDialog& other)
        : ViewWithParts(other)
    {
    }

    vexa::platform::UiEvent<> OnChoose;

    // `indexOf` outside the entries selects none.
    void SetData(std::int32_t indexOf, const std::vector<std::string>& entries, std::string_view type);
    void SetLocalization();
    void OnClickedAnItem(LanguageItem& item);

    // Null while no row is selected, so callers must check it.
    LanguageItem* SelectedItem() const { return _selectedItem.Get(); }
    const std::vector<LanguageItem*>& Items() const { return _languageItemList; }
    vexa::platform::Button& ChooseButton() const { return *Parts().BtnChoose; }
    vexa::platform::RectTransform& Content() const { return *Parts().Content; }

protected:
    void Awake() override;

private:
    // Rows in the order of the entries; the last one decides the content height.
    std::vector<LanguageItem*> _languageItemList;
    vexa::platform::Handle<LanguageItem> _selectedItem;
    std::vector<vexa::platform::UiConnection> _itemClicks;
};

}  // namespace vexa::game::home::shell
