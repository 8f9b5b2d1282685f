/*
 * Checks how toggles change state, tell their listeners and exclude each other within a group,
 * both by setter and by tap, and what a cloned toggle keeps. Toggles are built with a check mark
 * as a child, whose alpha shows the state, and a listener that writes each notified change to one
 * shared list, so the list also proves silence.
 */
#include "UiTestScene.h"

#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexa::platform
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ToggleTest : public UiTestScene
{
protected:
    Toggle& AddToggle(const std::string& name, float x)
    {
        GameObject& object = AddBox(name, {x, 0, 100, 100});
        auto& toggle = object.AddComponent<Toggle>();
        Image* checkMark = AddBox(object, name + "Check", {x + 25, 25, 50, 50}).GetComponent<Image>();
        toggle.SetGraphic(checkMark);
        // The name is captured by value because the listener runs after this call has returned.
        toggle.OnValueChanged.AddListener(
            [this, name](bool on) { events.push_back(name + (on ? " on" : " off")); });
        return toggle;
    }

    std::vector<std::string> events;
};

TEST_F(ToggleTest, SetIsOnWithoutNotifyChangesStateSilentlyAlsoAcrossTheGroup)
{
    auto& group = canvasObject->AddComponent<ToggleGroup>();
    Toggle& first = AddToggle("first", 0);
    Toggle& second = AddToggle("second", 200);
    first.SetGroup(&group);
    second.SetGroup(&group);

    first.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(first.IsOn());
    EXPECT_FLOAT_EQ(first.GetGraphic()->Tint().a, 1.0f);
    // The group turns the first toggle off as a side effect, and that change has to stay silent
    // too.
    second.SetIsOnWithoutNotify(true);
    EXPECT_FALSE(first.IsOn());
    EXPECT_FLOAT_EQ(first.GetGraphic()->Tint().a, 0.0f);
    EXPECT_THAT(events, IsEmpty());

    // The notifying setter reports both sides; the last toggle on cannot be switched off.
    first.SetIsOn(true);
    // The toggle that loses is reported before the one that wins.
    EXPECT_THAT(events, ElementsAre("second off", "first on"));
    events.clear();
    first.SetIsOn(false);
    EXPECT_TRUE(first.IsOn());
    group.SetAllowSwitchOff(true);
    first.SetIsOn(false);
    EXPECT_FALSE(first.IsOn());
    EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(ToggleTest, TapFlipsAnInteractableToggle)
{
    Toggle& toggle = AddToggle("toggle", 0);
    Tap({50, 50});
    EXPECT_TRUE(toggle.IsOn());
    toggle.SetInteractable(false);
    Tap({50, 50});
    // A second flip would have left the toggle off and added an event.
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_THAT(events, ElementsAre("toggle on"));
}

TEST_F(ToggleTest, CopiesPointAtTheirOwnPartsAndStartWithoutListeners)
{
    Toggle& original = AddToggle("row", 0);
    GameObject* copyObject = GameObject::Instantiate(original.GetGameObject(), canvasObject);
    auto& copy = *copyObject->GetComponent<Toggle>();
    EXPECT_EQ(copy.OnValueChanged.ListenerCount(), 0u);
    // The reference to the check mark is remapped to the clone's own child; otherwise tapping the
    // copy would change the original's mark.
    EXPECT_EQ(&copy.GetGraphic()->GetGameObject(), copyObject->GetChild(0));
    EXPECT_EQ(copy.TargetGraphic(), copyObject->GetComponent<Image>());

    // The copy lies above the original, so the tap reaches the copy.
    Tap({50, 50});
    EXPECT_TRUE(copy.IsOn());
    EXPECT_FALSE(original.IsOn());
    EXPECT_FLOAT_EQ(copy.GetGraphic()->Tint().a, 1.0f);
    EXPECT_FLOAT_EQ(original.GetGraphic()->Tint().a, 0.0f);
    EXPECT_THAT(events, IsEmpty());
}

}  // namespace
}  // namespace vexa::platform
