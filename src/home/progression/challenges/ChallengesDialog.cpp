/*
 * Switches the dialog between its list of offers and the player's run, and stacks the offer tiles.
 * Both faces stay in place all the time; only their canvas groups change.
 */
#include "home/progression/challenges/ChallengesDialog.h"

#include "platform/core/RectTransform.h"

#include <string>

namespace vexa::game::home::progression
{

void ChallengesDialog::Awake()
{
    // The back button closes it; there is no close button.
    _isClosable = false;
    Wire(Parts().BackButton->OnClick, [this] { CloseDialog.Invoke(); });
    ViewWithParts::Awake();
    SetVisibility(*Parts().ChallengeListCanvasGrp, true);
    SetVisibility(*Parts().ActiveChallengeCanvasGrp, false);
}

void ChallengesDialog::SetVisibility(vexa::platform::CanvasGroup& group, bool visible)
{
    // Alpha alone would leave an unseen face catching clicks meant for the one it overlaps, so all
    // three settings change together.
    group.SetAlpha(visible ? 1.0f : 0.0f);
    group.SetBlocksRaycasts(visible);
    group.SetInteractable(visible);
}

float ChallengesDialog::TileY(float tileHeight, std::size_t index)
{
    // With a height of 180 and the margin of 30, indexes 0, 1 and 2 give 0, -210 and -420.
    return -(tileHeight + HeightMargin) * static_cast<float>(index);
}

std::vector<BaseChallengeItemView*> ChallengesDialog::ChallengeItems() const
{
    std::vector<BaseChallengeItemView*> items;
    // Items that no longer exist are skipped, so a position in the result can differ from the
    // tile's index.
    for (const auto& item : _challengeSlotEntities)
        if (auto* live = item.Get()) items.push_back(live);
    return items;
}

// Reads the face's alpha back instead of keeping a flag, so it follows whatever SetVisibility set
// last.
bool ChallengesDialog::ShowsRun() const { return Parts().ActiveChallengeCanvasGrp->Alpha() > 0.0f; }

void ChallengesDialog::AddChallengeItem(const std::shared_ptr<ChallengeEntity>& challenge,
                                        const vexa::platform::GameObject& tile)
{
    vexa::platform::GameObject* copy =
        vexa::platform::GameObject::Instantiate(tile, Parts().ChallengeList.Get());
    copy->SetName(tile.Name() + std::to_string(challenge != nullptr ? challenge->id : 0));
    copy->SetActive(true);
    auto* item = copy->GetComponent<BaseChallengeItemView>();
    if (item == nullptr) return;
    item->Init(challenge);
    // The size is read before this item is added, which makes it the new tile's index: 0 for the
    // first.
    if (auto* rect = copy->GetComponent<vexa::platform::RectTransform>())
        rect->SetAnchoredPosition({0.0f, TileY(rect->Height(), _challengeSlotEntities.size())});
    _challengeSlotEntities.emplace_back(item);
}

void ChallengesDialog::SetRunningData(const std::shared_ptr<ChallengeSlotEntity>& slot)
{
    SetVisibility(*Parts().ChallengeListCanvasGrp, false);
    SetVisibility(*Parts().ActiveChallengeCanvasGrp, true);
    Parts().ActiveChallenge->Init(slot);
}

void ChallengesDialog::ChallengeFinished()
{
    SetVisibility(*Parts().ChallengeListCanvasGrp, true);
    SetVisibility(*Parts().ActiveChallengeCanvasGrp, false);
    Parts().ActiveChallenge->CleanUp();
}

}  // namespace vexa::game::home::progression
