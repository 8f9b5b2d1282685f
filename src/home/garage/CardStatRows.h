#pragma once

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/ui/SubtreeReference.h"
#include "platform/ui/Text.h"

#include <cstddef>
#include <string>
#include <vector>

namespace vexa::game::home::garage
{

// The stat rows of a card dialog or overlay: per row a label, the change to the next level and the value.
// The rows lie below this component's object; their number comes with the scene.
class CardStatRows : public vexa::platform::Component
{
public:
    struct Row
    {
        vexa::platform::Text* Label = nullptr;
        vexa::platform::Text* Upgrade = nullptr;
        vexa::platform::Text* Value = nullptr;
    };

    // The rows as the scene makes them; call before the object awakes.
    void SetRows(const std::vector<Row>& rows);

    std::size_t Count() const { return _rows.size(); }
    Row At(std::size_t index) const;
    // Hides the row's three texts (or shows them).
    void ShowRow(std::size_t index, bool shown);

protected:
    void Awake() override;

private:
    struct Place
    {
        vexa::platform::SubtreeReference<vexa::platform::Text> Label;
        vexa::platform::SubtreeReference<vexa::platform::Text> Upgrade;
        vexa::platform::SubtreeReference<vexa::platform::Text> Value;
    };

    std::vector<Place> _rows;
};

}  // namespace vexa::game::home::garage
