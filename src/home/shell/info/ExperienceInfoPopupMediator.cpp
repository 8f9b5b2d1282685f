/*
 * Works out the two numbers of the experience popup. The experience comes from the progression
 * held by the animation controller, and the total from the configured level table, indexed by that
 * progression's level.
 */
#include "home/shell/info/ExperienceInfoPopupMediator.h"

#include "data/rows/AccountRows.h"
#include "data/rows/ServerConfigRows.h"
#include "framework/views/StoreRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::shell
{

std::int32_t ExperienceInfoPopupMediator::MaxExperience(const std::vector<std::int32_t>& xpLevels,
                                                        std::int32_t playerLevel)
{
    // The level is used directly as the index. With {0, 100, 250}, level 2 gives 250 and level 3
    // gives 0. The negative test comes first because the cast would turn -1 into a huge number.
    if (playerLevel < 0 || static_cast<std::size_t>(playerLevel) >= xpLevels.size()) return 0;
    return xpLevels[static_cast<std::size_t>(playerLevel)];
}

void ExperienceInfoPopupMediator::OnRegister()
{
    PopupMediator::OnRegister();
    ExperienceInfoPopup* view = View.Get();
    if (view == nullptr) return;
    std::shared_ptr<ProgressionEntity> progression;
    if (UiAnimationController)
        progression = EntityList::As<ProgressionEntity>(
            UiAnimationController->GetData(UiAnimationTypes::Progression).Actual);
    // Without the header's progression there is nothing to count: 0 of 0.
    if (progression == nullptr)
    {
        view->SetData(0, 0);
        return;
    }
    // If only the configuration is missing, the experience is still shown, against a total of 0.
    const auto config = RowOf<GeneralConfigEntity>(GameDataModel);
    view->SetData(progression->xp_in_level,
                  config ? MaxExperience(config->xp_levels, progression->player_level) : 0);
}

}  // namespace vexa::game::home::shell

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::shell;
    declare.Mediates<ExperienceInfoPopupMediator, ExperienceInfoPopup>();
}
