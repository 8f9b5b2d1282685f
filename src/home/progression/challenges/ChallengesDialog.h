#pragma once

#include "app/modals/DialogView.h"
#include "data/rows/ToolboxQuestRows.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "home/progression/challenges/ActiveChallengeItemView.h"
#include "home/progression/challenges/BaseChallengeItemView.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiEvent.h"

#include <memory>
#include <vector>

namespace vexa::game::home::progression
{

// What the challenges dialog's builder hands over.
struct ChallengesDialogParts
{
    ViewPart<vexa::platform::Button> BackButton;
    ViewPart<vexa::platform::GameObject> ChallengeList;
    ViewPart<vexa::platform::CanvasGroup> ChallengeListCanvasGrp;
    ViewPart<vexa::platform::CanvasGroup> ActiveChallengeCanvasGrp;
    ViewPart<ActiveChallengeItemView> ActiveChallenge;
};

// The challenges on one canvas with two faces: the offered challenges, and the player's run.
class ChallengesDialog : public ViewWithParts<modals::DialogView, ChallengesDialogParts>
{
public:
    static constexpr float HeightMargin = 30.0f;

    // The y of the tile at `index`: each step is the tile's own height and the margin.
    static float TileY(float tileHeight, std::size_t index);

    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<> CloseDialog;

    void AddChallengeItem(const std::shared_ptr<ChallengeEntity>& challenge,
                          const vexa::platform::GameObject& tile);
    void SetRunningData(const std::shared_ptr<ChallengeSlotEntity>& slot);
    void ChallengeFinished();
    static void SetVisibility(vexa::platform::CanvasGroup& group, bool visible);

    std::vector<BaseChallengeItemView*> ChallengeItems() const;
    bool ShowsRun() const;

protected:
    void Awake() override;

private:
    std::vector<vexa::platform::Handle<BaseChallengeItemView>> _challengeSlotEntities;
};

}  // namespace vexa::game::home::progression
