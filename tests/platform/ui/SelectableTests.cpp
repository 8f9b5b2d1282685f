/*
 * Checks which states a button passes through as the pointer, its own interactable flag and a
 * canvas group around it change, and the tint it then shows. A button subclass notes each
 * transition after the base class has applied it, so a test compares whole sequences, repeats
 * included.
 */
#include "UiTestScene.h"

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace vexa::platform
{
namespace
{
using ::testing::ElementsAre;

class RecordingButton : public Button
{
public:
    std::vector<SelectionState> states;

protected:
    void DoStateTransition(SelectionState state, bool instant) override
    {
        Button::DoStateTransition(state, instant);
        states.push_back(state);
    }
};

using SelectableTest = UiTestScene;

TEST_F(SelectableTest, TransitionsFollowThePointerTheFlagAndTheCanvasGroups)
{
    GameObject& panel = AddBox("Panel", {0, 0, 400, 400}, false);
    auto& group = panel.AddComponent<CanvasGroup>();
    GameObject& object = AddBox(panel, "Button", {100, 100, 100, 100});
    auto& button = object.AddComponent<RecordingButton>();
    button.SetNavigation(NavigationMode::None);
    auto& image = *object.GetComponent<Image>();
    // Adding the component already runs one transition, so the list is cleared before the steps
    // that follow.
    EXPECT_THAT(button.states, ElementsAre(SelectionState::Normal));

    button.states.clear();
    input.QueuePointerDown({150, 150});
    engine.StepFrames(1);
    EXPECT_EQ(image.Tint(), button.Colors().PressedColor);
    input.QueuePointerUp({150, 150});
    engine.StepFrames(1);
    // Enter, press, release; the lifted touch then leaves.
    EXPECT_THAT(button.states, ElementsAre(SelectionState::Highlighted, SelectionState::Pressed,
                                           SelectionState::Highlighted, SelectionState::Normal));

    button.states.clear();
    group.SetInteractable(false);
    EXPECT_EQ(image.Tint(), button.Colors().DisabledColor);
    // The flag and the group are independent locks: this adds a second Disabled, releasing the
    // group a third, and the button returns to Normal once its own flag is set again. Disabling
    // the component adds the last Normal.
    button.SetInteractable(false);
    group.SetInteractable(true);
    button.SetInteractable(true);
    button.SetEnabled(false);
    EXPECT_THAT(button.states,
                ElementsAre(SelectionState::Disabled, SelectionState::Disabled, SelectionState::Disabled,
                            SelectionState::Normal, SelectionState::Normal));
}

}  // namespace
}  // namespace vexa::platform
