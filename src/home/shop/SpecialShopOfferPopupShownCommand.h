#pragma once

#include "data/api/RemoteCommand.h"

namespace vexa::game::home::shop
{

// Tells the server that the special offer's popup was shown.
class SpecialShopOfferPopupShownCommand : public RemoteCommand
{
public:
    void Execute() override;
};

}  // namespace vexa::game::home::shop
