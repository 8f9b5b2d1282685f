#pragma once

#include "data/rows/AccountRows.h"
#include "data/rows/ToolboxQuestRows.h"
#include "framework/views/ItemView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "framework/widgets/ClickableImage.h"
#include "home/progression/quests/QuestRules.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/SignalBase.h"
#include "platform/math/Color.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vexa::game::home::progression
{

// The item views a quest row can show, one template each.
enum class QuestItemKind
{
    Default,
    InviteFriend,
    Onboarding,
    PlayPowerUp,
    DailyGifts,
    LoginBonus,
};

// One entry of a row's template table: the quest name it serves, or "default".
struct QuestItemTemplate
{
    std::string_view Key;
    QuestItemKind Template;
};

// What a quest row's builder hands over: its texts, the two containers, the action icon and one item
// template per kind.
struct QuestListItemContainerViewParts
{
    ViewPart<vexa::platform::Text> Title;
    ViewPart<vexa::platform::Text> TxtLockedNextQuest;
    ViewPart<vexa::platform::Text> TxtLockedNextQuestTimer;
    ViewPart<vexa::platform::GameObject> CntLocked;
    ViewPart<vexa::platform::GameObject> CntUnlocked;
    ViewPart<ClickableImage> ActionIcon;
    ViewPart<vexa::platform::GameObject> DefaultItem;
    ViewPart<vexa::platform::GameObject> InviteFriendItem;
    ViewPart<vexa::platform::GameObject> OnboardingItem;
    ViewPart<vexa::platform::GameObject> PlayPowerUpItem;
    ViewPart<vexa::platform::GameObject> DailyGiftsItem;
    ViewPart<vexa::platform::GameObject> LoginBonusItem;
};

// One quest slot: a countdown while it is locked, else its quest's item view and the pin or replace action.
class QuestListItemContainerView
    : public ViewWithParts<ItemView<std::shared_ptr<QuestSlotEntity>>, QuestListItemContainerViewParts>
{
public:
    static const vexa::platform::Color ActionIconActiveColor;
    static const vexa::platform::Color ActionIconInactiveColor;
    static constexpr std::string_view RefreshActionSprite = "ico_refresh";

    // The table of this dialog's rows, in its order.
    static std::span<const QuestItemTemplate> Templates();
    // The first entry named like the quest, else the last "default" one, else the plain item.
    static QuestItemKind ChooseTemplate(std::span<const QuestItemTemplate> table, std::string_view questName);

    using ViewWithParts::ViewWithParts;
    // A copy listens to its own icon once it wakes.
    QuestListItemContainerView(const QuestListItemContainerView& other)
        : ViewWithParts(other)
    {
    }

    vexa::platform::UiEvent<> OnActionClick;

    void SetData(std::shared_ptr<QuestSlotEntity> slot, std::shared_ptr<UserConfigEntity> userConfig);

    EnumQuestState State() const { return _state; }
    vexa::platform::GameObject* CurrentItem() const { return _item.Get(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void UpdateRow();
    void CreateItem();
    vexa::platform::GameObject& TemplateOf(QuestItemKind kind) const;

    std::shared_ptr<UserConfigEntity> _userConfigEntity;
    vexa::platform::Handle<vexa::platform::GameObject> _item;
    EnumQuestState _state = EnumQuestState::Locked;
    bool _forceUpdate = false;
    vexa::platform::SignalConnection _actionClick;
};

}  // namespace vexa::game::home::progression
