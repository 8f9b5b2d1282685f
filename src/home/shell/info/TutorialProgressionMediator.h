#pragma once

#include "data/MainSignals.h"
#include "data/stores/IEntityModel.h"
#include "framework/views/ScreenMediator.h"
#include "home/shell/info/TutorialProgressionWidget.h"
#include "platform/ioc/Inject.h"

#include <cstdint>
#include <optional>

namespace vexa::game::home::shell
{

// Counts the tutorial races until the player's first reward level, when the widget goes.
class TutorialProgressionMediator : public ScreenMediator<TutorialProgressionWidget>
{
public:
    struct Counter
    {
        std::int32_t Current;
        std::int32_t Total;
    };

    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};

    void OnRegister() override;
    void OnProgressionChanged(std::shared_ptr<ProgressionEntity> progression);

    // The races had (1 or 2) of the tutorial races after the first; none when the configuration counts too
    // few races for a total.
    static std::optional<Counter> CounterFor(std::int32_t races, std::int32_t tutorialRaces);

private:
    void Remove();
};

}  // namespace vexa::game::home::shell
