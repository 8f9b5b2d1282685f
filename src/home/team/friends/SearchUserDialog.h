#pragma once

#include "app/modals/DialogView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "home/team/WidgetConnections.h"
#include "home/team/friends/UserSearchItemView.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vexa::game::home::team
{

struct SearchUserParts
{
    ViewPart<vexa::platform::Text> TxtDescr;
    ViewPart<vexa::platform::Text> TxtEmptyResult;
    ViewPart<vexa::platform::Button> BtnSearch;
    ViewPart<vexa::platform::InputField> InputSearch;
    ViewPart<vexa::platform::Text> InputSearchPlaceholder;
    ViewPart<vexa::platform::ScrollRect> ScrollRect;
    // An inactive row the hits are copied from.
    ViewPart<UserSearchItemView> RowTemplate;
};

// The player search (dialog 38): a term of at least the minimum length, searched with the button or the
// keyboard's submit key, and the hits as rows (at most MaxRows); a tapped row is reported by its index.
class SearchUserDialog : public ViewWithParts<modals::DialogView, SearchUserParts>
{
public:
    static constexpr float GapY = 2.0f;
    static constexpr float ContentPadding = 40.0f;
    static constexpr std::size_t MaxRows = 200;

    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<> OnSearch;
    vexa::platform::UiEvent<std::int32_t> OnItemClick;

    void SetLimits(int maxLength, int minLength);
    // Replaces the rows with one per hit; none leaves the empty-result text shown.
    void ShowHits(const std::vector<std::shared_ptr<ResultUserSearchEntity>>& hits);

    const std::string& SearchUserTerm() const { return Parts().InputSearch->GetText(); }
    const std::vector<vexa::platform::Handle<UserSearchItemView>>& Rows() const { return _itemList; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool LongEnough(const std::string& text) const;
    void ClearList();

    int _searchLength = 0;
    std::vector<vexa::platform::Handle<UserSearchItemView>> _itemList;
    WidgetConnections<vexa::platform::UiConnection> _rowClicks;
};

}  // namespace vexa::game::home::team
