/*
 * Shows a card's level text in its rarity colour and the card's picture at the sprite's own size.
 */
#include "home/team/requests/LoadoutCardItem.h"

#include "framework/localisation/Translator.h"
#include "framework/views/ColorConstants.h"

namespace vexa::game::home::team
{

void LoadoutCardItem::SetData(std::int32_t level, std::string_view rarity,
                              std::optional<vexa::platform::Sprite> icon)
{
    const LoadoutCardItemParts& parts = Parts();
    const LanguageAsset& texts = Translator::GetTranslation();
    // Level 0 or below reads as not found, which lets callers pass 0 for a card the player has no
    // copy of.
    parts.TxtLevel->SetText(level <= 0 ? texts.label_not_found
                                       : Translator::Format(texts.label_level, level));
    parts.TxtLevel->SetColor(ColorConstants::GetColorForRarity(rarity));
    parts.ImgIcon->SetSprite(std::move(icon));
    // Has to follow SetSprite, since the native size is taken from the sprite now set.
    parts.ImgIcon->SetNativeSize();
}

}  // namespace vexa::game::home::team
