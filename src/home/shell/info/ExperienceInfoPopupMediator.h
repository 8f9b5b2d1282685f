#pragma once

#include "app/modals/PopupMediator.h"
#include "data/IUiAnimationController.h"
#include "data/stores/IEntityModel.h"
#include "home/shell/info/ExperienceInfoPopup.h"
#include "platform/ioc/Inject.h"

#include <cstdint>
#include <vector>

namespace vexa::game::home::shell
{

// Shows the experience of the progression the header is showing, against its level's total.
class ExperienceInfoPopupMediator : public modals::PopupMediator<ExperienceInfoPopup>
{
public:
    vexa::platform::Inject<IUiAnimationController> UiAnimationController{this};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};

    void OnRegister() override;

    // The experience a level takes; 0 for a level the configuration does not cover.
    static std::int32_t MaxExperience(const std::vector<std::int32_t>& xpLevels, std::int32_t playerLevel);
};

}  // namespace vexa::game::home::shell
