/*
 * Shows one quest slot as a row that is either locked, with a running countdown, or open, with a
 * copy of the item template that fits the quest's name. SetData drops the former copy, works out
 * the state and lets UpdateRow draw it; UpdateRow has CreateItem fill an open row that holds no
 * copy yet. While the row is locked, Update polls the clock and redraws once the state turns.
 * UpdateRow draws from _state, so both callers set that first.
 */
#include "home/progression/quests/QuestListItemContainerView.h"

#include "framework/localisation/Translator.h"
#include "home/progression/quests/QuestListItemView.h"

#include <array>

namespace vexa::game::home::progression
{

const vexa::platform::Color QuestListItemContainerView::ActionIconActiveColor{1.0f, 1.0f, 1.0f, 1.0f};
const vexa::platform::Color QuestListItemContainerView::ActionIconInactiveColor{0.5f, 0.5f, 0.5f, 0.6f};

std::span<const QuestItemTemplate> QuestListItemContainerView::Templates()
{
    // Names are matched whole, so each onboarding step needs its own entry: "onboarding_2" without
    // its suffix would get the default item. The table is static, which keeps the returned span
    // valid after the call.
    static constexpr std::array<QuestItemTemplate, 12> Table{{
        {"default", QuestItemKind::Default},
        {"invite_friend", QuestItemKind::InviteFriend},
        {"onboarding_1", QuestItemKind::Onboarding},
        {"onboarding_2_a", QuestItemKind::Onboarding},
        {"onboarding_2_b", QuestItemKind::Onboarding},
        {"onboarding_3", QuestItemKind::Onboarding},
        {"onboarding_4", QuestItemKind::Onboarding},
        {"onboarding_5", QuestItemKind::Onboarding},
        {"onboarding_6", QuestItemKind::Onboarding},
        {"play_power_up", QuestItemKind::PlayPowerUp},
        {"daily_gifts", QuestItemKind::DailyGifts},
        {"login_bonus", QuestItemKind::LoginBonus},
    }};
    return Table;
}

QuestItemKind QuestListItemContainerView::ChooseTemplate(std::span<const QuestItemTemplate> table,
                                                         std::string_view questName)
{
    std::optional<QuestItemKind> fallback;
    for (const QuestItemTemplate& entry : table)
    {
        if (entry.Key == questName) return entry.Template;
        // The search goes on after a default, so an exact match further down still wins:
        // "login_bonus" gives LoginBonus although "default" stands first.
        if (entry.Key == "default") fallback = entry.Template;
    }
    // A table without a default still shows the quest, as the plain item.
    return fallback.value_or(QuestItemKind::Default);
}

void QuestListItemContainerView::Awake()
{
    // The copy constructor passes on the base part alone, so a row copied from the template has no
    // click connection until this runs.
    _actionClick = Parts().ActionIcon->OnClick.AddListener([this] { OnActionClick.Invoke(); });
    ViewWithParts::Awake();
}

void QuestListItemContainerView::SetData(std::shared_ptr<QuestSlotEntity> slot,
                                         std::shared_ptr<UserConfigEntity> userConfig)
{
    Item = std::move(slot);
    _userConfigEntity = std::move(userConfig);
    // At once: the new item must not meet the old one in this frame.
    if (vexa::platform::GameObject* item = _item.Get()) vexa::platform::GameObject::DestroyImmediate(item);
    // UpdateRow creates an item when this handle is empty, so it is cleared even if the row stays
    // without a slot.
    _item = {};
    if (Item == nullptr) return;
    _state = QuestRules::GetQuestSlotState(*Item, SystemClock::UtcNow());
    UpdateRow();
}

void QuestListItemContainerView::UpdateRow()
{
    const QuestListItemContainerViewParts& parts = Parts();
    ClickableImage& icon = *parts.ActionIcon;
    // A locked row holds no item: SetData has just destroyed it, and Update leaves rows alone once
    // they are open. The title can therefore be cleared here, as CreateItem sets it again on
    // opening.
    if (_state == EnumQuestState::Locked)
    {
        parts.Title->SetText({});
        parts.CntLocked->SetActive(true);
        parts.CntUnlocked->SetActive(false);
        parts.TxtLockedNextQuest->SetText(Translator::GetTranslation("label_next_quest"));
        icon.SetEnabled(false);
        icon.SetSprite(std::nullopt);
        icon.SetRaycastTarget(false);
        return;
    }
    icon.SetRaycastTarget(true);
    parts.CntLocked->SetActive(false);
    parts.CntUnlocked->SetActive(true);
    const QuestSlotAction action =
        QuestRules::GetSlotAction(*Item, _userConfigEntity.get(), SystemClock::UtcNow());
    // The icon's whole object is switched off for a pinned slot, so the other branch has to switch
    // it on again, along with the image that the locked state disabled.
    if (action == QuestSlotAction::None)
        icon.GetGameObject().SetActive(false);
    else
    {
        const bool active = action == QuestSlotAction::ReplaceActive;
        icon.GetGameObject().SetActive(true);
        icon.SetEnabled(true);
        icon.SetSprite(vexa::platform::Sprite{std::string(RefreshActionSprite), {64.0f, 64.0f}});
        icon.SetColor(active ? ActionIconActiveColor : ActionIconInactiveColor);
        // An inactive icon stays visible in grey but takes no clicks, so OnActionClick is not
        // raised by a click before a replacement is due.
        icon.SetRaycastTarget(active);
    }
    // Redrawing an open row keeps the item it already shows; without this test each redraw would
    // add another copy.
    if (_item.Get() == nullptr) CreateItem();
}

vexa::platform::GameObject& QuestListItemContainerView::TemplateOf(QuestItemKind kind) const
{
    const QuestListItemContainerViewParts& parts = Parts();
    switch (kind)
    {
        case QuestItemKind::InviteFriend: return *parts.InviteFriendItem;
        case QuestItemKind::Onboarding: return *parts.OnboardingItem;
        case QuestItemKind::PlayPowerUp: return *parts.PlayPowerUpItem;
        case QuestItemKind::DailyGifts: return *parts.DailyGiftsItem;
        case QuestItemKind::LoginBonus: return *parts.LoginBonusItem;
        case QuestItemKind::Default: break;
    }
    // Reached for Default and for a value outside the enum, so a template is returned in every
    // case.
    return *parts.DefaultItem;
}

void QuestListItemContainerView::CreateItem()
{
    const QuestListItemContainerViewParts& parts = Parts();
    // Needs a slot with its v_quest set. SetData and Update both check Item before they come here
    // through UpdateRow.
    vexa::platform::GameObject& source = TemplateOf(ChooseTemplate(Templates(), Item->v_quest->name));
    vexa::platform::GameObject* copy =
        vexa::platform::GameObject::Instantiate(source, parts.CntUnlocked.Get());
    copy->SetActive(true);
    _item = vexa::platform::Handle<vexa::platform::GameObject>(copy);
    if (auto* item = copy->GetComponent<QuestListItemView>())
    {
        // Init has to come before GetTitle, which reads the item view's own Item and gives an
        // empty text without one.
        item->Init(Item);
        parts.Title->SetText(item->GetTitle());
    }
}

void QuestListItemContainerView::Update()
{
    ViewWithParts::Update();
    if (_state != EnumQuestState::Locked || Item == nullptr) return;
    const DateTime now = SystemClock::UtcNow();
    // The row opens one margin before the stamp: for an unlock at 12:00:10 it still counts down at
    // 12:00:08 with 00:00:02, and at 12:00:09 the state turns to Unlocked and UpdateRow hides the
    // countdown.
    Parts().TxtLockedNextQuestTimer->SetText(QuestRules::Countdown(Item->UnlockStamp - now));
    const EnumQuestState previous = _state;
    _state = QuestRules::GetQuestSlotState(*Item, now);
    if (_state != previous || _forceUpdate)
    {
        UpdateRow();
        _forceUpdate = false;
    }
}

void QuestListItemContainerView::OnDisable()
{
    // Makes the first Update after the row is enabled again redraw it even if it is still locked,
    // which also fetches its label text anew.
    _forceUpdate = true;
    ViewWithParts::OnDisable();
}

}  // namespace vexa::game::home::progression
