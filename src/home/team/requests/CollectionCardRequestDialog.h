#pragma once

#include "app/modals/DialogView.h"

namespace vexa::game::home::team
{

// The card request dialog (scene 24): the power-up page above the perk page.
class CollectionCardRequestDialog : public modals::DialogView
{
protected:
    void Awake() override;
};

}  // namespace vexa::game::home::team
