#pragma once

#include "data/api/RemoteCommand.h"
#include "data/rows/AccountRows.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Payload.h"

#include <cstdint>
#include <optional>

namespace vexa::game::home::shell
{

// Reports a finished home tutorial step by its flag's bit index; the server clears the flag and sends the
// changed row. A value that is not one flag is not sent.
class ProgressTutorialCommand : public RemoteCommand
{
public:
    vexa::platform::Payload<TutorialSteps> TutorialStep{this};

    void Execute() override;

    // The bit index of a single step flag; none for anything else.
    static std::optional<std::int32_t> BitIndexOf(TutorialSteps step);
};

}  // namespace vexa::game::home::shell
