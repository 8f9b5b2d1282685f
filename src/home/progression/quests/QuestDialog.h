#pragma once

#include "app/modals/DialogView.h"

namespace vexa::game::home::progression
{

// The quest dialog: its list of quest slots is a view of its own.
class QuestDialog : public modals::DialogView
{
protected:
    void Awake() override;
};

}  // namespace vexa::game::home::progression
