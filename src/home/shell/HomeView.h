#pragma once

#include "framework/views/LocalizedGameView.h"
#include "home/shell/HomeEnums.h"
#include "home/shell/SelectableButton.h"
#include "platform/core/RectTransform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UiEvent.h"

#include <array>
#include <string_view>
#include <vector>

namespace vexa::game::home::shell
{

// The navigation bar of the home view: five tabs in HomeScreens order, found by name among the view's
// descendants, and a
// hint arrow that points at one of the hintable elements. A tab that is not interactable is the current one;
// a disabled tab is locked.
class HomeView : public LocalizedGameView
{
public:
    static constexpr std::array<std::string_view, 5> TabNames{"BtnShop", "BtnCollection", "BtnMain",
                                                              "BtnGarage", "BtnTeam"};
    static constexpr std::string_view NavigationHintName = "ImgNavigationHint";
    static constexpr float HintRestY = 20.0f;
    static constexpr float HintBounce = 24.0f;

    struct HintableElement
    {
        HintableElementKey ElementKey = HintableElementKey::None;
        vexa::platform::Handle<vexa::platform::RectTransform> Element;
    };

    // Raised after the tabs were updated for a new screen.
    vexa::platform::UiEvent<int> OnScreenChange;
    // Raised when the player or a caller asks for a screen: index, animate, dispatch event.
    vexa::platform::UiEvent<int, bool, bool> ChangeScreenEvent;

    // The scene's hintable elements; call before the object awakes.
    void SetHintableElements(std::vector<HintableElement> elements)
    {
        _hintableElements = std::move(elements);
    }
    // One more hintable element, from an area the assembly adds to the view.
    void AddHintableElement(HintableElement element) { _hintableElements.push_back(std::move(element)); }

    void ChangeScreen(int index, bool animate, bool dispatchEvent);
    void LockToCurrentScreen(int current);
    void UnlockMenu();
    void OnScreenChanged(int newIndex);
    void HighlightScreenButton(int index);
    void HintScreenButton(HintableElementKey key);
    void UpdateLocalization() override;

    SelectableButton* Tab(int index) const;
    int TabCount() const { return static_cast<int>(_btnScreens.size()); }
    vexa::platform::TweenId NavigationHintTweenId() const { return _navigationHintTweenId; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnMenuClicked(SelectableButton* button);
    void StopHint();

    std::vector<vexa::platform::Handle<SelectableButton>> _btnScreens;
    std::vector<vexa::platform::UiListenerId> _clickListeners;
    std::vector<HintableElement> _hintableElements;
    vexa::platform::Handle<vexa::platform::RectTransform> _navigationHint;
    vexa::platform::TweenId _navigationHintTweenId = 0;
};

}  // namespace vexa::game::home::shell
