#pragma once

#include "framework/widgets/ClickableImage.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vexa::game::race::view
{

// The emoticons a player can send: a choice with a sprite is a picture (indices 0 to 3), one without is a
// phrase (4 to 9) shown by its text element. The choices are the children of one object, in index order.
class EmoticonCatalogue
{
public:
    static constexpr std::size_t FirstPhrase = 4;
    // "label_good_game", "label_well_played", "label_good_luck", "label_last_game", "label_thanks",
    // "label_nice_car".
    static std::optional<std::string> Phrase(std::int32_t index);

    static std::vector<ClickableImage*> ChoicesOf(const vexa::platform::GameObject& container);
    // The phrase element inside a choice, or null.
    static vexa::platform::Text* TextOf(const ClickableImage& choice);
};

}  // namespace vexa::game::race::view
