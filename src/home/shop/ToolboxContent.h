#pragma once

#include "data/rows/ToolboxQuestRows.h"
#include "platform/ui/Text.h"

#include <string>

namespace vexa::game::home::shop
{

// The content figures of a toolbox as the toolbox dialogs show them; every element is one of the dialog's
// parts.
struct ToolboxContentTexts
{
    vexa::platform::Text* CreditsLabel = nullptr;
    vexa::platform::Text* CreditsAmount = nullptr;
    vexa::platform::Text* CardsLabel = nullptr;
    vexa::platform::Text* TotalAmount = nullptr;
    vexa::platform::Text* RareLabel = nullptr;
    vexa::platform::Text* RareAmount = nullptr;
    vexa::platform::Text* EpicLabel = nullptr;
    vexa::platform::Text* EpicAmount = nullptr;
    vexa::platform::Text* LegendaryLabel = nullptr;
    vexa::platform::Text* LegendaryAmount = nullptr;
};

// What a toolbox holds: its credits (one number, or the range), its cards and its guaranteed rarities; a
// rarity it does not guarantee loses its label.
class ToolboxContent
{
public:
    static void SetLabels(const ToolboxContentTexts& texts);
    static void Fill(const ToolboxContentTexts& texts, const ToolboxEntity& toolbox);
    static std::string CreditsText(const ToolboxEntity& toolbox);
};

}  // namespace vexa::game::home::shop
