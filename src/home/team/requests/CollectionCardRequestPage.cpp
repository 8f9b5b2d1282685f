/*
 * Lays out pooled card tiles in a scrolling grid and reports the card a member picks. SetData
 * writes the info text, places the tiles and sizes the content; taps then toggle a tile's
 * selection and scroll it into view with its action panel. Subclasses supply the texts, while the
 * grid and scrolling are common to both. OnDestroy undoes the connections, the tiles and any
 * running scroll.
 */
#include "home/team/requests/CollectionCardRequestPage.h"

#include "data/rows/CardRows.h"
#include "framework/localisation/Translator.h"
#include "home/garage/CardAssets.h"
#include "home/shell/HomeConstants.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Transform.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tweens.h"

namespace vexa::game::home::team
{
namespace
{
using UiRect = vexa::platform::RectTransform;

float HeightOf(DonationCardItem& tile)
{
    const UiRect* rect = tile.RectTransform();
    return rect != nullptr ? rect->Height() : 0.0f;
}
}  // namespace

std::optional<vexa::platform::Sprite> CollectionCardRequestPage::GetCollectionCardSprite(
    const CollectionCardEntity& entity, const IAssetManager* assets) const
{
    return garage::CardAssets::Sprite(assets, &entity, AssetSize::L, true);
}

void CollectionCardRequestPage::SetData(
    std::int32_t rewardLevel, std::int32_t commonAmount, std::int32_t rareAmount,
    const std::vector<std::shared_ptr<CollectionCardEntity>>& collectionCards,
    vexa::platform::IPool<vexa::platform::GameObject>* donationCardItem, const IAssetManager* assets)
{
    SetInfoText(rewardLevel, commonAmount, rareAmount);
    UiRect* content = Parts().CardList->Content();
    // The info text is already set by now, so a page without cards still explains itself.
    if (collectionCards.empty() || donationCardItem == nullptr || content == nullptr) return;
    float y = 0.0f;
    DonationCardItem* last = nullptr;
    for (std::size_t i = 0; i < collectionCards.size(); ++i)
    {
        vexa::platform::GameObject* object = donationCardItem->GetInstance();
        auto* tile = object != nullptr ? object->GetComponent<DonationCardItem>() : nullptr;
        if (tile == nullptr) continue;
        object->SetParent(&content->GetGameObject(), false);
        // The entity is dereferenced for its sprite, so the list must not hold null cards.
        tile->SetData(collectionCards[i], GetCollectionCardSprite(*collectionCards[i], assets), true);
        // The listeners capture this page and the raw tile pointer, which is why OnDestroy clears
        // them before it destroys the tiles.
        _tileEvents.Add(
            tile->OnClick.Connect([this, tile](garage::BaseCollectionCardItem*) { OnTileTapped(tile); }));
        _tileEvents.Add(tile->OnUse.Connect([this](DonationCardItem* used) {
            if (used->CollectionCard != nullptr) OnCardSelect.Invoke(used->CollectionCard->id);
        }));
        _cardItems.emplace_back(tile);
        // Three tiles fill a row. With tiles 380 high, index 3 moves y to -(380 + 38) = -418 and
        // index 6 to -836.
        if (i > 0 && i % ItemsPerRow == 0) y -= HeightOf(*tile) + GapY;
        if (UiRect* rect = tile->RectTransform())
            rect->SetAnchoredPosition({shell::HomeConstants::CardRequestColumnPositions[i % ItemsPerRow], y});
        last = tile;
    }
    // The last tile decides the height: at y -418 and 380 high it gives 380 + 418 + 38 + 250 =
    // 1086, with the final 250 leaving room below the last row.
    if (last != nullptr)
        if (const UiRect* rect = last->RectTransform())
            content->SetSizeWithCurrentAnchors(
                UiRect::Axis::Vertical, rect->Height() - rect->AnchoredPosition().y + GapY + BottomPadding);
}

void CollectionCardRequestPage::OnTileTapped(DonationCardItem* tile)
{
    // The others are deselected first, so at most one action panel is open.
    for (const auto& other : _cardItems)
        if (other.Get() != nullptr && other.Get() != tile) other->Select(false);
    // Selecting the selected tile deselects it.
    tile->Select(!tile->IsSelected());
    const std::optional<float> target = ScrollTargetFor(*tile);
    if (!target) return;
    // Safe to dereference, because ScrollTargetFor gives a target only when the content exists.
    UiRect& content = *Parts().CardList->Content();
    // A scroll still running from an earlier tap would otherwise compete with the new one for the
    // same position.
    vexa::platform::Tweens::Cancel(content.GetGameObject());
    _tweenId = vexa::platform::Tweens::MoveAnchoredY(content, *target, ScrollSeconds)
                   .SetEase(vexa::platform::Ease::OutCubic)
                   .Id();
}

// Works in distances from the content's top: a tile at y -418 has top 418. The upper edge is
// tested first, so at position 300 the sum 450 exceeds 418 and the result is 418. Otherwise, if
// tile plus panel reach below the list, the target leaves 40 under the panel: top 836, tile 380
// and list 1000 give 256 plus the panel's height.
std::optional<float> CollectionCardRequestPage::ScrollTargetFor(const DonationCardItem& tile) const
{
    const UiRect* content = Parts().CardList->Content();
    const UiRect* rect = tile.GetComponent<UiRect>();
    const UiRect* list = Parts().CardList->GetComponent<UiRect>();
    if (content == nullptr || rect == nullptr || list == nullptr) return std::nullopt;
    const float a = rect->AnchoredPosition().y;
    const float top = -a;
    const float position = content->AnchoredPosition().y;
    if (position + TopMargin > top) return top;
    if (rect->Height() - a + DonationCardItem::ContextMenuFullHeight > position + list->Height())
        return top - list->Height() + rect->Height() + DonationCardItem::ContextMenuFullHeight + PanelMargin;
    return std::nullopt;
}

void CollectionCardRequestPage::OnDestroy()
{
    _tileEvents.Clear();
    for (const auto& tile : _cardItems)
        if (DonationCardItem* item = tile.Get())
        {
            item->GetGameObject().GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
            vexa::platform::GameObject::Destroy(&item->GetGameObject());
        }
    _cardItems.clear();
    // The scroll must not go on moving the content once the page is being destroyed.
    if (HasParts())
        if (UiRect* content = Parts().CardList->Content())
            vexa::platform::Tweens::Cancel(content->GetGameObject());
    ViewWithParts::OnDestroy();
}

// The format arguments go in the order reward level, common amount, rare amount, which the
// translated text's placeholders must match.
void PowerUpCollectionCardRequestPage::SetInfoText(std::int32_t rewardLevel, std::int32_t commonAmount,
                                                   std::int32_t rareAmount)
{
    const LanguageAsset& texts = Translator::GetTranslation();
    Parts().TxtSelectCardInfo->SetText(texts.text_select_card_to_request);
    Parts().TxtRequestInfo->SetText(
        Translator::Format(texts.text_request_info, rewardLevel, commonAmount, rareAmount));
}

// Takes the same arguments in the same order, but fills the perk wording.
void PerkCollectionCardRequestPage::SetInfoText(std::int32_t rewardLevel, std::int32_t commonAmount,
                                                std::int32_t rareAmount)
{
    const LanguageAsset& texts = Translator::GetTranslation();
    Parts().TxtSelectCardInfo->SetText(texts.text_select_perk_to_request);
    Parts().TxtRequestInfo->SetText(
        Translator::Format(texts.text_perk_request_info, rewardLevel, commonAmount, rareAmount));
}

}  // namespace vexa::game::home::team
