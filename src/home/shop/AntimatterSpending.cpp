/*
 * Decides whether a dialog's purchase may go ahead, using two flags: one for an answered dialog,
 * one for an open shortfall dialog.
 */
#include "home/shop/AntimatterSpending.h"

#include "data/rows/AccountRows.h"
#include "framework/Scenes.h"
#include "framework/views/StoreRows.h"

namespace vexa::game::home::shop
{

std::int32_t AntimatterSpending::Balance(const IEntityModel* account)
{
    const auto bank = RowOf<BankEntity>(account);
    return bank ? bank->hard : 0;
}

bool AntimatterSpending::Spend(const IEntityModel* account, IDialogManager* dialogs,
                               vexa::platform::GameObject* contextView, std::int32_t price)
{
    if (_answered || *_shortfallOpen) return false;
    if (Balance(account) < price)
    {
        // Leaves the flag unset, since no dialog would ever clear it.
        if (dialogs == nullptr) return false;
        *_shortfallOpen = true;
        // With a balance of 40 and a price of 50 this opens once; the weak pointer lets the
        // callback run even after this object is gone.
        dialogs->Show({.SceneId = Scenes::InsufficientAntimatterDialog,
                       .ContextView = contextView,
                       .OnClosed = [open = std::weak_ptr<bool>(_shortfallOpen)](const ModalResult&) {
                           if (auto flag = open.lock()) *flag = false;
                       }});
        return false;
    }
    // Set only on success, so a shortfall can be followed by another try.
    _answered = true;
    return true;
}

}  // namespace vexa::game::home::shop
