#include "home/garage/CollectionCardInfoMediator.h"

#include "data/rows/AccountRows.h"
#include "data/rows/ServerConfigRows.h"
#include "framework/Scenes.h"
#include "framework/views/StoreRows.h"
#include "home/garage/CardAssets.h"
#include "home/garage/LevelUpDecision.h"
#include "home/shell/HomeEnums.h"
#include "home/shell/HomeValueObjects.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <any>

namespace vexa::game::home::garage
{

void CollectionCardInfoMediator::OnRegister()
{
    DialogMediator::OnRegister();
    CollectionCardInfoDialog* view = View.Get();
    const auto* info = ModalVo ? std::any_cast<CollectionCardItemInfoVo>(&ModalVo->Data) : nullptr;
    if (view == nullptr || info == nullptr || info->CollectionCardEntity == nullptr) return;
    _collectionCard = info->CollectionCardEntity;
    const CollectionCardEntity& card = *_collectionCard;
    const vexa::platform::GameObject* tileTemplate = CardAssets::TileTemplate(AssetManager.Get(), card);
    if (card.amount < card.v_card_upgrade_amount) view->ToggleUpgradeCost(false);
    auto progression = RowOf<ProgressionEntity>(AccountModel);
    auto config = RowOf<GeneralConfigEntity>(GameDataModel);
    view->CheckIfLocked(card, progression ? progression->reward_level : 0, config.get());
    view->SetData(_collectionCard, tileTemplate,
                  CardAssets::Sprite(AssetManager.Get(), &card, AssetSize::L, true), info->IsInDeck,
                  card.IsFound());
    Listen(view->OnEquip, WhileAlive(this, [this] { OnEquip(); }));
    Listen(view->OnUpgrade, WhileAlive(this, [this] { OnUpgrade(); }));
    auto tutorial = RowOf<TutorialEntity>(AccountModel);
    if (tutorial && shell::HasStep(tutorial->progress, TutorialSteps::Upgrade) && card.CanBeUpgraded())
    {
        view->ShowHint();
        if (OverlayManager)
            OverlayManager->Show(Scenes::TutorialHomeStepUpgradesOverlay, ContextView.Get(), false, {},
                                 nullptr);
    }
}

void CollectionCardInfoMediator::OnEquip()
{
    if (!_collectionCard) return;
    if (EquipCardSignal) EquipCardSignal->Dispatch(_collectionCard->id);
    Close({}, false);
}

void CollectionCardInfoMediator::OnUpgrade()
{
    if (!_collectionCard) return;
    auto bank = RowOf<BankEntity>(AccountModel);
    auto config = RowOf<GeneralConfigEntity>(GameDataModel);
    const LevelUpDecision decision = LevelUpDecision::Decide(*_collectionCard, bank.get(), config.get());
    const std::uint32_t id = _collectionCard->id;
    switch (decision.Choice)
    {
        case LevelUpDecision::Step::Nothing: return;
        case LevelUpDecision::Step::BuyLevelUp:
            if (DialogManager)
                DialogManager->Show({.SceneId = Scenes::CollectionCardBuyLevelUpPopup,
                                     .ContextView = ContextView.Get(),
                                     .Data = _collectionCard});
            return;
        case LevelUpDecision::Step::LevelUpNow:
            if (LevelUpCardSignal) LevelUpCardSignal->Dispatch(shell::LevelUpCardVo{id, false, false});
            Close({}, false);
            return;
        case LevelUpDecision::Step::PayMissingCredits:
            if (DialogManager)
                DialogManager->Show(
                    {.SceneId = Scenes::InsufficientCreditsDialog,
                     .ContextView = ContextView.Get(),
                     .Data = decision.MissingCredits,
                     .OnClosed = WhileAlive(this, [this, id](const ModalResult& result) {
                         const bool* paid = std::any_cast<bool>(&result);
                         if (paid == nullptr || !*paid) return;
                         if (LevelUpCardSignal)
                             LevelUpCardSignal->Dispatch(shell::LevelUpCardVo{id, true, false});
                         Close({}, false);
                     })});
            return;
    }
}

}  // namespace vexa::game::home::garage

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::garage;
    declare.Mediates<CollectionCardInfoMediator, CollectionCardInfoDialog>();
}
