/*
 * Decides whether a pair of quest rows may be shown and fills the view's label for a pair that
 * may. IsValid judges the rows already stored in the view, and OnViewInitialized looks up the card
 * and hands the same rows back through SetData.
 */
#include "app/modals/QuestHeaderNotificationItemViewMediator.h"

#include "data/rows/CardRows.h"
#include "data/stores/ModelUtils.h"
#include "data/rows/ToolboxQuestRows.h"
#include "platform/ioc/DeclarationRegistry.h"

#include <memory>

namespace vexa::game::modals
{

VEXA_IOC_DECLARE("VEXA.Game.Main")
{
    declare.Mediates<QuestHeaderNotificationItemViewMediator, QuestHeaderNotificationItemView>();
}

bool QuestHeaderNotificationItemViewMediator::IsValid()
{
    const QuestHeaderNotificationItemView* view = View.Get();
    if (view == nullptr) return false;
    const auto actual = std::dynamic_pointer_cast<QuestSlotEntity>(view->Item);
    const auto retained = std::dynamic_pointer_cast<QuestSlotEntity>(view->Item2);
    // A pair without its quest rows has nothing to show.
    if (actual == nullptr || retained == nullptr || actual->v_quest == nullptr ||
        retained->v_quest == nullptr)
        return false;
    // An unchanged counter passes: 3 after 3 is shown, 2 after 3 is not.
    return actual->v_sub_quests.empty() && actual->v_quest->name == retained->v_quest->name &&
           actual->counter >= retained->counter;
}

void QuestHeaderNotificationItemViewMediator::OnViewInitialized()
{
    NotificationHeaderItemViewMediator<QuestHeaderNotificationItemView>::OnViewInitialized();
    QuestHeaderNotificationItemView* view = View.Get();
    if (view == nullptr || !view->isValid) return;
    // The static casts and the unchecked quest rely on the isValid test above, so that test has to
    // stay ahead of them.
    const auto actual = std::static_pointer_cast<QuestSlotEntity>(view->Item);
    // Stays null when there is no account model or the value is 0 or less, and the label then
    // names no power-up. Testing for a positive value first also keeps a negative one from turning
    // into a huge unsigned id.
    std::shared_ptr<CollectionCardEntity> card;
    // A quest's value names a card only when it is a card id.
    if (AccountModel && actual->v_quest->value > 0)
        card = ModelUtils::GetCollectionCardEntityByCardId(
            *AccountModel, static_cast<std::uint32_t>(actual->v_quest->value));
    view->SetData(view->Item, view->Item2, card);
}

}  // namespace vexa::game::modals
