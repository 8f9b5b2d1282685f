#pragma once

#include "data/rows/ToolboxQuestRows.h"
#include "home/progression/OpenToolboxPopup.h"
#include "home/progression/ToolboxSlotPopupMediator.h"

#include <memory>

namespace vexa::game::home::progression
{

// The open-now popup of an unlocking box: its price follows the time left, once a second, and the popup
// closes itself when the box is due. Opening for antimatter the player lacks leads to the shortfall dialog.
class OpenToolboxMediator : public ToolboxSlotPopupMediator<OpenToolboxPopup>
{
public:
    void OnRegister() override;
    void OnRemove() override;

    void UpdateOpenCost(TimeSpan remainingTime);

private:
    std::shared_ptr<ToolboxConfigEntity> _toolboxConfig;
};

}  // namespace vexa::game::home::progression
