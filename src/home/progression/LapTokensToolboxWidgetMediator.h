#pragma once

#include "data/IUiAnimationController.h"
#include "data/MainSignals.h"
#include "data/rows/AccountRows.h"
#include "data/rows/ToolboxQuestRows.h"
#include "data/stores/IEntityModel.h"
#include "data/stores/ServerModel.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/ScreenMediator.h"
#include "home/progression/LapTokensToolboxWidget.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/ITimerManager.h"
#include "platform/ioc/Inject.h"

#include <cstdint>
#include <memory>

namespace vexa::game::home::progression
{

// Follows the account's lap-token slot on its widget and lets the tokens of a race fly in once the reward
// animations allow it. Before the first league no tokens fly: the widget holds their animations back while
// it lives, and gives back exactly the hold it took.
class LapTokensToolboxWidgetMediator : public ScreenMediator<LapTokensToolboxWidget>
{
public:
    static constexpr std::string_view NotFullText = "text_lap_tokens_toolbox_info";

    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<shell::OpenToolboxSignal> OpenToolboxSignal{this};
    vexa::platform::Inject<IServerModel> ServerModel{this};
    vexa::platform::Inject<::vexa::game::ShowFloatingInfoSignal> ShowFloatingInfoSignal{this};
    vexa::platform::Inject<shell::ITimerManager> TimerManager{this};
    vexa::platform::Inject<IUiAnimationController> UiAnimationController{this};

    // The count to show for a pair of token rows: within one league the old count, until the tokens have
    // flown in; a new league, or none yet, shows the new count at once.
    static std::int32_t CounterToShow(const ToolboxSlotEntity& actual, const ToolboxSlotEntity& retained,
                                      const ProgressionEntity* actualProgression,
                                      const ProgressionEntity* retainedProgression);

    void OnRegister() override;
    void OnRemove() override;

    void OnToolboxSlotNotificationSignal(std::shared_ptr<ToolboxSlotEntity> entity);
    void OnUiAnimationSignal(UiAnimationTypes type, EntityPtr actual, EntityPtr retained);

private:
    void InitView(const std::shared_ptr<ToolboxSlotEntity>& entity);
    void SetDataCheck(const ToolboxSlotEntity& actual, const ToolboxSlotEntity& retained);
    void OnClicked();
    void OnTimerComplete();
    std::shared_ptr<ToolboxSlotEntity> TokenSlot() const;
    std::int32_t TokensPerBox() const;
    std::shared_ptr<ProgressionEntity> Progression(bool retained) const;
    void StopCountdown();
    DateTime ServerTime() const;

    std::int32_t _timerId = 0;
    bool _blocksTokenAnimations = false;
};

}  // namespace vexa::game::home::progression
