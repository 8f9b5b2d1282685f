#pragma once

#include "data/rows/AccountRows.h"
#include "data/rows/CardRows.h"
#include "data/stores/IEntityModel.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/ModalManagers.h"
#include "framework/views/ScreenMediator.h"
#include "framework/views/StoreRows.h"
#include "home/garage/CollectionPage.h"
#include "home/shell/HomeEnums.h"
#include "home/shell/HomeSignals.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/IPool.h"
#include "platform/ioc/Inject.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace vexa::game::home::garage
{

// The mediator of a deck page: the preset shown (the active one at first), the sort orders, the card
// switch with its save, and the redraws after found cards and refused saves. A switch changes the deck
// row in the account model at once and keeps the list the server holds, which a refused save puts back.
// Without a deck row for the preset the page draws an empty deck, and a switch sends nothing.
template <typename TView, typename TDeckEntity>
class CollectionPageMediator : public ScreenMediator<TView>
{
    static_assert(std::is_base_of_v<CollectionPage, TView>, "it mediates deck pages");
    static_assert(std::is_base_of_v<DeckEntity, TDeckEntity>, "its rows are deck rows");

public:
    using Cards = CollectionPage::Cards;
    using Comparison = std::function<bool(const CollectionCardEntity&, const CollectionCardEntity&)>;
    using Pool = vexa::platform::IPool<vexa::platform::GameObject>;

    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IDialogManager> DialogManager{this};
    vexa::platform::Inject<IOverlayManager> OverlayManager{this};
    vexa::platform::Inject<shell::FinishEquipCardSignal> FinishEquipCardSignal{this};
    vexa::platform::Inject<shell::StartEquipCardSignal> StartEquipCardSignal{this};
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<Pool> LockedCollectionCardsPool{this,
                                                           shell::HomeElement::LockedCollectionCardItem};
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};

    // The preset shown, 1-based; 0 when no deck of the page's kind is active.
    std::int32_t SelectedPreset = 0;
    // Entry i is sort order i: "a before b".
    std::vector<Comparison> SortComparisons;

    void OnRegister() override
    {
        ScreenMediator<TView>::OnRegister();
        SelectedPreset = GetActivePreset();
        TView* view = this->View.Get();
        if (view == nullptr) return;
        this->Listen(view->OnCardSwitchCancel, [this] { OnCardSwitchCancel(); });
        this->Listen(view->OnCardSwitch, [this](int slotIndex, std::uint32_t collectionCardId) {
            OnCardSwitch(slotIndex, collectionCardId);
        });
        this->Listen(view->OnDeckSwitched, [this](int index) { OnPresetSwitched(index); });
        this->Listen(view->OnSortChange, [this] { OnSortChange(); });
        this->Listen(view->OnEndSwitchingMode, [this] {
            if (FinishEquipCardSignal) FinishEquipCardSignal->Dispatch();
        });
        this->Listen(view->OnStartSwitchingMode, [this] {
            if (StartEquipCardSignal) StartEquipCardSignal->Dispatch();
        });
        Init();
    }

    // Found cards: the deck and the list again, without the deck's animation.
    void OnCardFound() { Fill(false); }
    // The card info dialog's use button: the page switches that card in.
    void OnEquipCardSignal(std::uint32_t collectionCardId)
    {
        if (TView* view = this->View.Get()) view->ShowSwitchingMode(collectionCardId);
    }

    // A refused save: the preset's row gets back the list the server holds, and the page redraws it when it
    // shows that preset.
    void ResetDeck(std::int32_t presetIndex)
    {
        const auto kept = _serverIds.find(presetIndex);
        if (kept != _serverIds.end())
        {
            if (auto deck = DeckOf(presetIndex)) deck->collection_card_ids = kept->second;
            _serverIds.erase(kept);
        }
        if (presetIndex == SelectedPreset) Fill(true);
    }
    // An accepted save: what the server holds of the preset now, kept while a later switch of it waits.
    void OnDeckSaved(std::int32_t preset, std::vector<std::uint32_t> ids)
    {
        auto deck = DeckOf(preset);
        if (deck != nullptr && deck->collection_card_ids == ids)
            _serverIds.erase(preset);
        else
            _serverIds[preset] = std::move(ids);
    }

    std::shared_ptr<TDeckEntity> CurrentDeck() const { return DeckOf(SelectedPreset); }
    // The account's cards of the page's type in the current sort order; none at all gives an empty list.
    Cards SortedCards() const
    {
        TView* view = this->View.Get();
        if (!AccountModel || view == nullptr || SortComparisons.empty()) return {};
        const std::size_t order = static_cast<std::size_t>(view->SortIndex()) % SortComparisons.size();
        const Comparison& compare = SortComparisons[order];
        auto sorted = AccountModel->template GetSortedElementsByProp<CollectionCardEntity>(
            compare, CollectionCardEntity::TypeKey, CompareValue(GetCollectionType()));
        return sorted ? std::move(*sorted) : Cards{};
    }
    std::int32_t RewardLevel() const
    {
        auto progression = RowOf<ProgressionEntity>(AccountModel);
        return progression ? progression->reward_level : 0;
    }

protected:
    // The card type of the page: "power_up" or "perk".
    virtual std::string GetCollectionType() const = 0;
    // Fills the page at registration.
    virtual void Init() = 0;
    virtual void SaveDeck(std::int32_t preset, const std::vector<std::uint32_t>& collectionCardIds) = 0;
    virtual void SetActiveDeck(std::uint32_t deckId) = 0;

    std::shared_ptr<TDeckEntity> DeckOf(std::int32_t preset) const
    {
        for (const auto& deck : RowsOf<TDeckEntity>(AccountModel))
            if (deck->preset == preset) return deck;
        return nullptr;
    }
    void Fill(bool animate)
    {
        TView* view = this->View.Get();
        if (view == nullptr) return;
        auto deck = CurrentDeck();
        view->FillDeck(SelectedPreset, deck.get(), SortedCards(), RewardLevel(), animate);
    }

private:
    std::int32_t GetActivePreset() const
    {
        for (const auto& deck : RowsOf<TDeckEntity>(AccountModel))
            if (deck->active) return deck->preset;
        return 0;
    }

    void OnPresetSwitched(int index)
    {
        SelectedPreset = index + 1;
        Fill(true);
        if (auto deck = CurrentDeck()) SetActiveDeck(deck->id);
    }

    void OnCardSwitch(int slotIndex, std::uint32_t collectionCardId)
    {
        auto deck = CurrentDeck();
        if (deck == nullptr || slotIndex < 0) return;
        const std::size_t slot = static_cast<std::size_t>(slotIndex);
        std::vector<std::uint32_t> ids = deck->collection_card_ids;
        // The slot right after the list is an open slot without a card; one further would leave a hole.
        if (slot > ids.size()) return;
        _serverIds.try_emplace(SelectedPreset, ids);
        if (slot == ids.size())
            ids.push_back(collectionCardId);
        else
            ids[slot] = collectionCardId;
        deck->collection_card_ids = ids;
        Fill(true);
        SaveDeck(SelectedPreset, ids);
    }

    void OnCardSwitchCancel()
    {
        TView* view = this->View.Get();
        if (view == nullptr) return;
        auto deck = CurrentDeck();
        view->FillCollectionList(deck ? deck->collection_card_ids : std::vector<std::uint32_t>{},
                                 SortedCards(), RewardLevel());
    }

    void OnSortChange()
    {
        TView* view = this->View.Get();
        if (view == nullptr || SortComparisons.empty()) return;
        view->SetSortIndex((view->SortIndex() + 1) % static_cast<int>(SortComparisons.size()));
        auto deck = CurrentDeck();
        view->FillCollectionList(deck ? deck->collection_card_ids : std::vector<std::uint32_t>{},
                                 SortedCards(), RewardLevel());
    }

    // Per preset, the list the server holds while a switch of it has not been confirmed.
    std::map<std::int32_t, std::vector<std::uint32_t>> _serverIds;
};

}  // namespace vexa::game::home::garage
