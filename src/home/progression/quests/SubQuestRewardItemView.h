#pragma once

#include "data/rows/ToolboxQuestRows.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/ItemView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "home/progression/quests/QuestRules.h"
#include "platform/core/GameObject.h"
#include "platform/render/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <memory>

namespace vexa::game::home::progression
{

// What a sub-quest tile's builder hands over.
struct SubQuestRewardItemViewParts
{
    ViewPart<vexa::platform::Image> ItemBackround;
    ViewPart<vexa::platform::GameObject> WhiteFill;
    ViewPart<vexa::platform::GameObject> WhiteLine;
    ViewPart<vexa::platform::GameObject> RectItemIcon;
    ViewPart<vexa::platform::Image> ButtonBackround;
    ViewPart<vexa::platform::Button> Button;
    ViewPart<vexa::platform::Text> TxtTimer;
    ViewPart<vexa::platform::Text> TxtAmount;
    ViewPart<vexa::platform::Text> TxtQuestPoints;
    ViewPart<vexa::platform::GameObject> ContQuestPoints;
    ViewPart<vexa::platform::Image> ImageCollected;
    ViewPart<vexa::platform::Animation> UnlockingAnimation;
};

// One sub-quest in the strip of a multiple-reward quest: its reward and points, a countdown to its date
// and a collect button. It turns collectible by itself when its date comes.
class SubQuestRewardItemView
    : public ViewWithParts<ItemView<std::shared_ptr<SubQuestEntity>>, SubQuestRewardItemViewParts>
{
public:
    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<> OnClick;

    virtual void SetData(std::shared_ptr<SubQuestEntity> subQuest, const IAssetManager* assets);
    void CheckState();
    void UpdateView();
    void StopAnimation();
    void PlayAnimation();

    EnumQuestState State() const { return _state; }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    std::shared_ptr<SubQuestEntity> _subQuest;
    vexa::platform::GameObject* _icon = nullptr;
    EnumQuestState _state = EnumQuestState::Locked;
    bool _forceUpdate = false;
};

// A daily-gifts tile: the plain sub-quest tile.
class QuestRewardDailyGiftsItemView : public SubQuestRewardItemView
{
public:
    using SubQuestRewardItemView::SubQuestRewardItemView;
};

// What a login-bonus tile adds.
struct QuestRewardLoginBonusItemViewParts
{
    ViewPart<vexa::platform::Text> TxtDay;
};

// A login-bonus tile: the sub-quest tile labelled with its day.
class QuestRewardLoginBonusItemView
    : public ViewWithParts<SubQuestRewardItemView, QuestRewardLoginBonusItemViewParts>
{
public:
    using ViewWithParts::ViewWithParts;

    void Init(int day, std::shared_ptr<SubQuestEntity> subQuest);
};

}  // namespace vexa::game::home::progression
