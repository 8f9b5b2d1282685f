/*
 * Keeps the navigation bar's tabs in step with the current screen and reports clicks on them. A
 * click or a ChangeScreen call only raises ChangeScreenEvent; the tabs change once OnScreenChanged
 * is called with the new index. Awake fills the tab slots and the rest works by index into them,
 * so the slot order set by TabNames ties clicks, labels and locks together.
 */
#include "home/shell/HomeView.h"

#include "framework/localisation/Translator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tweens.h"

namespace vexa::game::home::shell
{

void HomeView::Awake()
{
    // The parts first: registering creates the mediator, which uses them at once.
    const std::vector<SelectableButton*> buttons =
        GetGameObject().GetComponentsInChildren<SelectableButton>(true);
    // The last match wins, and inactive descendants are searched too. An absent name still takes
    // its slot with an empty handle: without BtnMain, slot 2 is empty and BtnGarage stays at 3.
    for (std::string_view name : TabNames)
    {
        SelectableButton* found = nullptr;
        for (SelectableButton* button : buttons)
            if (button->GetGameObject().Name() == name) found = button;
        _btnScreens.emplace_back(found);
    }
    if (auto* hint = GetGameObject().FindChild(NavigationHintName))
    {
        _navigationHint = hint->GetComponent<vexa::platform::RectTransform>();
        hint->SetActive(false);
    }
    // One id per slot, 0 where the tab is missing, keeps both vectors aligned so that OnDestroy
    // can remove the listeners by the same index.
    for (auto& tab : _btnScreens)
        _clickListeners.push_back(
            tab ? tab->OnClick.AddListener([this](SelectableButton* b) { OnMenuClicked(b); }) : 0);
    UpdateLocalization();
    LocalizedGameView::Awake();
}

void HomeView::OnDestroy()
{
    StopHint();
    for (std::size_t index = 0; index < _btnScreens.size(); ++index)
        if (auto* tab = _btnScreens[index].Get()) tab->OnClick.RemoveListener(_clickListeners[index]);
    _clickListeners.clear();
    LocalizedGameView::OnDestroy();
}

SelectableButton* HomeView::Tab(int index) const
{
    if (index < 0 || index >= static_cast<int>(_btnScreens.size())) return nullptr;
    return _btnScreens[static_cast<std::size_t>(index)].Get();
}

void HomeView::ChangeScreen(int index, bool animate, bool dispatchEvent)
{
    ChangeScreenEvent.Invoke(index, animate, dispatchEvent);
}

// Locks through the enabled state and leaves interactability alone, so the mark of the current tab
// survives an unlock. An index outside the bar, such as -1, disables every tab.
void HomeView::LockToCurrentScreen(int current)
{
    for (int index = 0; index < TabCount(); ++index)
        if (auto* tab = Tab(index)) tab->SetEnabled(index == current);
}

void HomeView::UnlockMenu()
{
    for (int index = 0; index < TabCount(); ++index)
        if (auto* tab = Tab(index)) tab->SetEnabled(true);
}

void HomeView::OnScreenChanged(int newIndex)
{
    for (int index = 0; index < TabCount(); ++index)
        if (auto* tab = Tab(index)) tab->SetInteractable(index != newIndex);
    OnScreenChange.Invoke(newIndex);
}

void HomeView::HighlightScreenButton(int index)
{
    for (int tabIndex = 0; tabIndex < TabCount(); ++tabIndex)
        if (auto* tab = Tab(tabIndex))
        {
            if (tabIndex == index)
                tab->StartHighlighting();
            else
                tab->StopHighlighting();
        }
}

void HomeView::StopHint()
{
    if (_navigationHintTweenId != 0) vexa::platform::Tweens::Cancel(_navigationHintTweenId);
    _navigationHintTweenId = 0;
    if (auto* hint = _navigationHint.Get()) vexa::platform::Tweens::Cancel(hint->GetGameObject());
}

// The first entry with the key decides. If none has it, or its element is gone, the hint stays as
// it was, still bouncing if it was.
void HomeView::HintScreenButton(HintableElementKey key)
{
    auto* hint = _navigationHint.Get();
    if (hint == nullptr) return;
    if (key == HintableElementKey::None)
    {
        StopHint();
        hint->GetGameObject().SetActive(false);
        return;
    }
    for (const HintableElement& element : _hintableElements)
    {
        if (element.ElementKey != key) continue;
        auto* target = element.Element.Get();
        if (target == nullptr) return;
        StopHint();
        hint->GetGameObject().GetTransform().SetParent(&target->GetGameObject().GetTransform(), false);
        hint->GetGameObject().GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        hint->GetGameObject().SetActive(true);
        // The old loop has to be cancelled by now, or it would go on moving the arrow. From rest
        // at y = 20 the new loop heads for 20 + 24 = 44, and x is kept.
        hint->SetAnchoredPosition({hint->AnchoredPosition().x, HintRestY});
        _navigationHintTweenId = vexa::platform::Tweens::MoveAnchoredY(*hint, HintRestY + HintBounce, 1.0f)
                                     .SetEase(vexa::platform::Ease::Punch)
                                     .SetLoopRestart()
                                     .Id();
        return;
    }
}

void HomeView::UpdateLocalization()
{
    const LanguageAsset& texts = Translator::GetTranslation();
    // Same order as TabNames, so label_loadout goes to BtnCollection and label_race to BtnMain.
    const std::array<const std::string*, 5> labels{&texts.label_shop, &texts.label_loadout, &texts.label_race,
                                                   &texts.label_garage, &texts.label_social};
    for (std::size_t index = 0; index < labels.size() && index < _btnScreens.size(); ++index)
        if (auto* tab = _btnScreens[index].Get()) tab->SetLabel(*labels[index]);
}

// Turns the button back into its slot index: a click on BtnGarage raises (3, true, true).
void HomeView::OnMenuClicked(SelectableButton* button)
{
    for (int index = 0; index < TabCount(); ++index)
        if (Tab(index) == button)
        {
            ChangeScreenEvent.Invoke(index, true, true);
            return;
        }
}

}  // namespace vexa::game::home::shell
