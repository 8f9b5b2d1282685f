#pragma once

#include "data/api/RemoteCommand.h"
#include "data/stores/IEntityModel.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Payload.h"

#include <cstdint>

namespace vexa::game::home::shell
{

// Sends the chosen language tag; the reply's help, support and legal addresses of that language replace the
// stored ones. An index outside the configured languages sends nothing.
class SetUserLanguageCommand : public RemoteCommand
{
public:
    vexa::platform::Payload<std::int32_t> LanguageIndex{this};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};

    void Execute() override;

protected:
    void OnCompleted(const EntityList& entities) override;
};

}  // namespace vexa::game::home::shell
