#pragma once

#include "framework/views/GameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "framework/widgets/SelectableImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vexa::game::home::shell
{

struct LanguageItemParts
{
    ViewPart<SelectableImage> Language;
    ViewPart<vexa::platform::Text> TxtLanguage;
};

// One row of the language and region chooser; a tap reports the row.
class LanguageItem : public ViewWithParts<GameView, LanguageItemParts>
{
public:
    using ViewWithParts::ViewWithParts;
    // A row copied from the template listens to its own image only.
    LanguageItem(const LanguageItem& other)
        : ViewWithParts(other)
        , Index(other.Index)
    {
    }

    vexa::platform::UiEvent<LanguageItem&> OnClick;
    std::int32_t Index = 0;

    // A language shows its tag, a region its translated location name.
    void SetData(const std::string& languageText, bool selected, std::int32_t index, std::string_view type);
    void Select(bool selected) { Parts().Language->Select(selected); }
    bool IsSelected() const { return Parts().Language->IsSelected(); }
    const std::string& Label() const { return Parts().TxtLanguage->GetText(); }

private:
    vexa::platform::SignalConnection _click;
};

}  // namespace vexa::game::home::shell
