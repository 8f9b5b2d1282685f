#pragma once

#include "app/modals/DialogMediator.h"
#include "home/team/requests/CollectionCardRequestDialog.h"

namespace vexa::game::home::team
{

// The request dialog's frame; its pages act for themselves.
class CollectionCardRequestMediator : public modals::DialogMediator<CollectionCardRequestDialog>
{
};

}  // namespace vexa::game::home::team
