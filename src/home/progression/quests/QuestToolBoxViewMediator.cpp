/*
 * Links the toolbox view to the account's stored slot and to the signals that report changes. On
 * opening, the view shows the last slot whose points were already animated, so that the animation
 * signal can then fly in the difference. Slot notifications redraw the box directly only when no
 * such flight is to be expected, and a click opens the toolbox by the slot's id.
 */
#include "home/progression/quests/QuestToolBoxViewMediator.h"

#include "data/rows/ToolboxQuestRows.h"
#include "home/progression/quests/QuestRules.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::progression
{

// Returns null without an animation controller, and callers treat that like having no earlier
// slot.
std::shared_ptr<ToolboxSlotEntity> QuestToolBoxViewMediator::Retained() const
{
    if (!UiAnimationController) return nullptr;
    return EntityList::As<ToolboxSlotEntity>(
        UiAnimationController->GetData(UiAnimationTypes::QuestPoints).Retained);
}

void QuestToolBoxViewMediator::OnRegister()
{
    QuestToolBoxView* view = View.Get();
    if (view == nullptr) return;
    // Before any pair exists the box shows its stored row.
    _toolboxSlotEntity = Retained();
    if (_toolboxSlotEntity == nullptr)
        _toolboxSlotEntity = QuestRules::GetQuestToolboxSlotEntity(AccountModel.Get());
    view->SetData(_toolboxSlotEntity, AssetManager.Get(), nullptr);
    Listen(view->OnClick, &QuestToolBoxViewMediator::OnCollect);
    if (ToolboxSlotNotificationSignal)
        Listen(*ToolboxSlotNotificationSignal, &QuestToolBoxViewMediator::OnToolboxSlot);
    if (UiAnimationSignal) Listen(*UiAnimationSignal, &QuestToolBoxViewMediator::OnUiAnimation);
}

void QuestToolBoxViewMediator::OnToolboxSlot(const std::shared_ptr<ToolboxSlotEntity>& slot)
{
    QuestToolBoxView* view = View.Get();
    if (view == nullptr || slot == nullptr || slot->type != ToolboxSlotEntity::QuestSlotType) return;
    // Example: with 7 retained, a slot at 9 is left to the animation, while a slot at 2 is drawn
    // at once because points can't fly backwards.
    const auto retained = Retained();
    // The animation signal follows and flies the points in.
    if (retained != nullptr && retained->counter <= slot->counter) return;
    view->SetData(slot, AssetManager.Get(), nullptr);
}

void QuestToolBoxViewMediator::OnUiAnimation(UiAnimationTypes type, const EntityPtr& actual,
                                             const EntityPtr& retained)
{
    if (type != UiAnimationTypes::QuestPoints) return;
    QuestToolBoxView* view = View.Get();
    const auto now = EntityList::As<ToolboxSlotEntity>(actual);
    const auto before = EntityList::As<ToolboxSlotEntity>(retained);
    // Both slots are needed to know how many points to fly. Equal counters pass, but launch no
    // points.
    if (view == nullptr || now == nullptr || before == nullptr || now->counter < before->counter) return;
    view->SetData(now, AssetManager.Get(), before);
}

void QuestToolBoxViewMediator::OnCollect()
{
    // The slot as it is now: the box shown may predate every stored change.
    std::shared_ptr<ToolboxSlotEntity> slot = QuestRules::GetQuestToolboxSlotEntity(AccountModel.Get());
    // The slot from registration is the fallback when the account has none now. With neither, the
    // click does nothing.
    if (slot == nullptr) slot = _toolboxSlotEntity;
    if (slot == nullptr || !OpenToolboxSignal) return;
    OpenToolboxSignal->Dispatch(slot->id, false, 0);
}

}  // namespace vexa::game::home::progression

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::progression;
    declare.Mediates<QuestToolBoxViewMediator, QuestToolBoxView>();
}
