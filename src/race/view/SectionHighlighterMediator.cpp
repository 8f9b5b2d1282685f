/*
 * Turns race signals into calls on the sector view: the lines are built at registration, slot
 * changes start or end the preview, and segment messages light or clear a sector. PreviewForClone
 * ties the two handlers together: the segment handler sets it when the player's own boost leaves
 * the preview up, and the slot handler clears it when it takes the preview down.
 */
#include "race/view/SectionHighlighterMediator.h"

#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::race::view
{

bool SectionHighlighterMediator::UsesSectors(const PowerUpEntity* powerUp)
{
    return powerUp != nullptr && powerUp->bit_field == SectorBoostFlag;
}

bool SectionHighlighterMediator::SlotsHold(bool (*match)(const PowerUpEntity*)) const
{
    if (!RaceModel) return false;
    for (const auto& [slot, powerUp] : RaceModel->PowerUpSlots())
        if (match(powerUp.get())) return true;
    return false;
}

void SectionHighlighterMediator::OnRegister()
{
    if (auto* view = View.Get(); view != nullptr && RaceSetupModel)
        view->CreateHighlighters(RaceSetupModel->GetSectionsForFlag(SectorBoostFlag));
}

void SectionHighlighterMediator::OnPowerUpSlotChanged(std::int32_t, const std::shared_ptr<PowerUpEntity>&,
                                                      const logic::PowerUpSlotStatsVo&)
{
    SectionHighlighterView* view = View.Get();
    if (view == nullptr) return;
    // With no boost left in a slot and the flag unset, the preview is left alone here, because the
    // player's own segment message takes it down.
    if (SlotsHold(&UsesSectors))
        view->PreviewSectors();
    else if (PreviewForClone)
    {
        PreviewForClone = false;
        view->HidePreview();
    }
}

void SectionHighlighterMediator::OnSegmentInfoChanged(const std::shared_ptr<PowerUpEntity>& powerUp,
                                                      const logic::PowerUpSegmentInfoStatsVo& message)
{
    SectionHighlighterView* view = View.Get();
    if (view == nullptr || !UsesSectors(powerUp.get())) return;
    const bool isPlayer = RaceSetupModel && message.car_id == RaceSetupModel->PlayerCarId();
    const auto isMirror = [](const PowerUpEntity* slot) {
        return slot != nullptr && slot->power_up_id == MirrorId;
    };
    // With a mirror in a slot the sector still lights, but hidePreview is false, so the preview
    // stays until a slot change finds no sector boost left.
    if (isPlayer && SlotsHold(isMirror))
    {
        PreviewForClone = true;
        view->ActivateSector(message.idx, message.active, true, false);
        return;
    }
    // For another car the last argument has no effect, since ActivateSector reads it for the
    // player's boosts alone.
    view->ActivateSector(message.idx, message.active, isPlayer, true);
}

}  // namespace vexa::game::race::view

VEXA_IOC_DECLARE("VEXA.Game.Race.View")
{
    using namespace vexa::game::race;
    using view::SectionHighlighterMediator;
    declare.Mediates<SectionHighlighterMediator, view::SectionHighlighterView>()
        .Listens<&SectionHighlighterMediator::OnPowerUpSlotChanged, logic::PowerUpSlotChangedSignal>()
        .Listens<&SectionHighlighterMediator::OnSegmentInfoChanged, logic::PowerUpSegmentInfoChangedSignal>();
}
