/*
 * Exercises the tab button on its own, in an otherwise empty scene and without any Home context.
 * Each test builds a button through Make, with or without an icon and a highlight image, switches
 * its state and then checks colours, active flags and the number of clicks raised. The label and
 * icon pointers follow the button made last, while the click counter is shared by all buttons of
 * one test.
 */
#include "home/shell/SelectableButton.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/ui/PointerEventData.h"

#include <gtest/gtest.h>

namespace vexa::game::home::testing
{
namespace
{
using vexa::platform::Color;
using vexa::platform::GameObject;

// The scene is registered with an empty builder and loaded synchronously, so the returned
// reference can initialise a fixture member directly.
vexa::platform::Scene& LoadEmptyScene(vexa::platform::Engine& engine)
{
    engine.Scenes().RegisterScene(1, "Tabs", {});
    return engine.Scenes().LoadScene(1);
}

class SelectableButtonTest : public ::testing::Test
{
protected:
    // The root stays inactive until the parts and colours are set, so the button first becomes
    // active fully wired. Icon and highlight may be null; background and label are always
    // supplied.
    shell::SelectableButton& Make(bool withIcon, bool withHighlight)
    {
        GameObject& root = *GameObject::CreateInScene("Tab", scene);
        root.SetActive(false);
        root.AddComponent<vexa::platform::RectTransform>();
        auto& background = root.AddComponent<vexa::platform::Image>();
        vexa::platform::Image* icon = nullptr;
        if (withIcon)
        {
            GameObject& iconObject = *GameObject::Create("Icon", &root);
            iconObject.AddComponent<vexa::platform::RectTransform>();
            icon = &iconObject.AddComponent<vexa::platform::Image>();
        }
        GameObject& labelObject = *GameObject::Create("Label", &root);
        auto& text = labelObject.AddComponent<vexa::platform::Text>();
        vexa::platform::Image* highlight = nullptr;
        if (withHighlight)
            highlight = &GameObject::Create("Highlight", &root)->AddComponent<vexa::platform::Image>();
        auto& button = root.AddComponent<shell::SelectableButton>();
        button.SetParts(&background, icon, &text, highlight);
        button.SetColors(Default, Selected);
        root.SetActive(true);
        label = &text;
        iconImage = icon;
        button.OnClick.AddListener([this](shell::SelectableButton*) { ++clicks; });
        return button;
    }
    void Click(shell::SelectableButton& button)
    {
        vexa::platform::PointerEventData data;
        button.OnPointerClick(data);
    }

    const Color Default{0.5f, 0.5f, 0.5f, 1.0f};
    const Color Selected{1.0f, 0.8f, 0.0f, 1.0f};
    vexa::platform::Engine engine;
    // Members are initialised in declaration order, so the engine has to stay declared above this
    // line.
    vexa::platform::Scene& scene = LoadEmptyScene(engine);
    vexa::platform::Text* label = nullptr;
    vexa::platform::Image* iconImage = nullptr;
    int clicks = 0;
};

TEST_F(SelectableButtonTest, TheCurrentAndTheLockedTabRaiseNothing)
{
    auto& button = Make(true, true);
    // The first click proves that the listener is connected; without it, the unchanged counts
    // below would prove nothing.
    Click(button);
    EXPECT_EQ(clicks, 1);
    button.SetInteractable(false);
    Click(button);
    EXPECT_EQ(clicks, 1) << "current tab";
    // Interactability is restored before the lock is applied, so the next ignored click can only
    // be due to SetEnabled(false).
    button.SetInteractable(true);
    button.SetEnabled(false);
    Click(button);
    EXPECT_EQ(clicks, 1) << "locked tab";
    EXPECT_FLOAT_EQ(iconImage->GetColor().a, shell::SelectableButton::LockedAlpha);
    button.SetEnabled(true);
    EXPECT_FLOAT_EQ(iconImage->GetColor().a, 1.0f);
}

TEST_F(SelectableButtonTest, TheHighlightRestsWhileCurrentAndNeedsAnImage)
{
    auto& plain = Make(true, false);
    // Without a highlight image the request is dropped, not remembered.
    plain.StartHighlighting();
    EXPECT_FALSE(plain.IsHighlighted());

    auto& button = Make(true, true);
    button.StartHighlighting();
    EXPECT_TRUE(button.IsHighlighted());
    // Becoming the current tab hides the highlight image but keeps the request, so IsHighlighted
    // stays true and the image returns once the tab is interactable again. Only StopHighlighting
    // ends it.
    button.SetInteractable(false);
    EXPECT_TRUE(button.IsHighlighted());
    EXPECT_TRUE(label->GetGameObject().ActiveSelf()) << "the current tab shows its label";
    EXPECT_EQ(iconImage->GetColor(), Selected);
    GameObject* highlight = button.GetGameObject().FindChild("Highlight");
    ASSERT_NE(highlight, nullptr);
    EXPECT_FALSE(highlight->ActiveSelf());
    button.SetInteractable(true);
    EXPECT_TRUE(highlight->ActiveSelf()) << "the pulse comes back";
    // With an icon, the label is visible only while the tab is current.
    EXPECT_FALSE(label->GetGameObject().ActiveSelf());
    button.StopHighlighting();
    EXPECT_FALSE(button.IsHighlighted());
    EXPECT_FALSE(highlight->ActiveSelf());
}

TEST_F(SelectableButtonTest, ATextOnlyTabChangesOnlyItsLabelColour)
{
    auto& button = Make(false, false);
    // With no icon the label is all there is to see, so it stays active in both states and only
    // its colour changes.
    EXPECT_TRUE(label->GetGameObject().ActiveSelf());
    button.SetInteractable(false);
    EXPECT_EQ(label->GetColor(), Selected);
    button.SetInteractable(true);
    EXPECT_EQ(label->GetColor(), Default);
    EXPECT_TRUE(label->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace vexa::game::home::testing
