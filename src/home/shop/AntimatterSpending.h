#pragma once

#include "data/stores/IEntityModel.h"
#include "framework/views/ModalManagers.h"
#include "platform/core/GameObject.h"

#include <cstdint>
#include <memory>

namespace vexa::game::home::shop
{

// The one rule of a dialog that spends antimatter: the balance read at the tap (no bank row reads 0) against
// the price. Too little opens the antimatter shortfall dialog over it, once until that one has closed. A
// dialog that has answered takes no further tap, so a double tap neither buys twice, nor opens a second
// shortfall dialog, nor closes whatever lies beneath.
class AntimatterSpending
{
public:
    static std::int32_t Balance(const IEntityModel* account);

    // True once, when the balance covers the price: the dialog goes on and closes.
    bool Spend(const IEntityModel* account, IDialogManager* dialogs, vexa::platform::GameObject* contextView,
               std::int32_t price);
    // The dialog closed another way (a cancel): no further tap counts.
    void Answer() { _answered = true; }
    bool Answered() const { return _answered; }

private:
    std::shared_ptr<bool> _shortfallOpen = std::make_shared<bool>(false);
    bool _answered = false;
};

}  // namespace vexa::game::home::shop
