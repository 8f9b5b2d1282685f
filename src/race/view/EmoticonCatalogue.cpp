/*
 * Gives the translated phrase for an emoticon index and finds the choices and their text elements
 * in the object tree.
 */
#include "race/view/EmoticonCatalogue.h"

#include "framework/localisation/Translator.h"

namespace vexa::game::race::view
{

std::optional<std::string> EmoticonCatalogue::Phrase(std::int32_t index)
{
    // Read on each call, so a phrase comes from the translation in use at that moment.
    const LanguageAsset& texts = Translator::GetTranslation();
    switch (index)
    {
        case 4: return texts.label_good_game;
        case 5: return texts.label_well_played;
        case 6: return texts.label_good_luck;
        case 7: return texts.label_last_game;
        case 8: return texts.label_thanks;
        case 9: return texts.label_nice_car;
        default: return std::nullopt;
    }
}

std::vector<ClickableImage*> EmoticonCatalogue::ChoicesOf(const vexa::platform::GameObject& container)
{
    std::vector<ClickableImage*> choices;
    // Children without a ClickableImage are skipped, so an index counts choices, not children: if
    // the first child is plain, the second one is choice 0.
    for (vexa::platform::GameObject* child : container.Children())
        if (auto* choice = child->GetComponent<ClickableImage>()) choices.push_back(choice);
    return choices;
}

vexa::platform::Text* EmoticonCatalogue::TextOf(const ClickableImage& choice)
{
    return choice.GetGameObject().GetComponentInChildren<vexa::platform::Text>(true);
}

}  // namespace vexa::game::race::view
