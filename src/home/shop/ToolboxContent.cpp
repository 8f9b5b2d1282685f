#include "home/shop/ToolboxContent.h"

#include "framework/localisation/Translator.h"
#include "platform/core/GameObject.h"

#include <cstdint>

namespace vexa::game::home::shop
{
namespace
{
void SetText(vexa::platform::Text* text, const std::string& value)
{
    if (text != nullptr) text->SetText(value);
}

void FillGuaranteed(vexa::platform::Text* label, vexa::platform::Text* amount, std::int32_t count)
{
    if (count <= 0)
    {
        if (label != nullptr) vexa::platform::GameObject::Destroy(&label->GetGameObject());
        return;
    }
    SetText(amount, std::to_string(count));
}
}  // namespace

void ToolboxContent::SetLabels(const ToolboxContentTexts& texts)
{
    const LanguageAsset& language = Translator::GetTranslation();
    SetText(texts.CreditsLabel, language.label_credits);
    SetText(texts.CardsLabel, language.label_cards);
    SetText(texts.RareLabel, language.label_rarity_rare);
    SetText(texts.EpicLabel, language.label_rarity_epic);
    SetText(texts.LegendaryLabel, language.label_rarity_legendary);
}

std::string ToolboxContent::CreditsText(const ToolboxEntity& toolbox)
{
    if (toolbox.soft_max == toolbox.soft_min) return std::to_string(toolbox.soft_min);
    return Translator::Format("{0}-{1}", toolbox.soft_min, toolbox.soft_max);
}

void ToolboxContent::Fill(const ToolboxContentTexts& texts, const ToolboxEntity& toolbox)
{
    SetText(texts.CreditsAmount, CreditsText(toolbox));
    SetText(texts.TotalAmount, std::to_string(toolbox.cards));
    FillGuaranteed(texts.RareLabel, texts.RareAmount, toolbox.guaranteed_rare);
    FillGuaranteed(texts.EpicLabel, texts.EpicAmount, toolbox.guaranteed_epic);
    FillGuaranteed(texts.LegendaryLabel, texts.LegendaryAmount, toolbox.guaranteed_legendary);
}

}  // namespace vexa::game::home::shop
