/*
 * Fills one row of the chooser and turns a tap on its image into an event that carries the row.
 */
#include "home/shell/account/LanguageItem.h"

#include "framework/localisation/Translator.h"

namespace vexa::game::home::shell
{

void LanguageItem::SetData(const std::string& languageText, bool selected, std::int32_t index,
                           std::string_view type)
{
    Index = index;
    const LanguageItemParts& parts = Parts();
    // A region "X" is looked up under the key "label_team_location_X".
    parts.TxtLanguage->SetText(
        type == "Region" ? Translator::GetTranslation("label_team_location_" + languageText) : languageText);
    parts.Language->Select(selected);
    _click = parts.Language->OnClick.AddListener([this] { OnClick.Invoke(*this); });
}

}  // namespace vexa::game::home::shell
