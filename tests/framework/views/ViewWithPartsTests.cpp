/*
 * Tests views that get their child objects from a builder as a struct of parts, and what becomes
 * of these references when the view is copied. The shape of the struct is checked at compile time,
 * the rest in a scene. BuildBadge makes a badge below a given parent, live or in a template, and
 * the tests copy it and compare the parts. A part inside the copied tree must lead to its
 * counterpart in the copy, while one outside the tree stays shared.
 */
#include "framework/views/GameView.h"
#include "framework/views/ViewWithParts.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/Ioc.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace vexa::game
{
namespace
{
using namespace vexa::platform;

struct BadgeParts
{
    ViewPart<Text> TxtLabel;
    ViewPart<Image> ImgIcon;
    // A part can be a whole object as well as a component on one.
    ViewPart<GameObject> Glow;
};

class BadgeView : public ViewWithParts<GameView, BadgeParts>
{
public:
    using ViewWithParts::ViewWithParts;
};

// A builder must name every part and can hand over only what it holds.
template <typename TParts>
concept BuiltWithoutTheGlow = requires(Text& label, Image& icon)
{
    // Glow is left out and a ViewPart has no default constructor, so the expression is invalid;
    // inside a concept this gives false instead of an error.
    TParts{.TxtLabel = label, .ImgIcon = icon};
};
template <typename TParts>
concept BuiltWithEveryPart = requires(Text& label, Image& icon, GameObject& glow)
{
    TParts{.TxtLabel = label, .ImgIcon = icon, .Glow = glow};
};
// Checked along with the negative case below, which could otherwise hold for an unrelated reason,
// such as a renamed member.
static_assert(BuiltWithEveryPart<BadgeParts>);
static_assert(!BuiltWithoutTheGlow<BadgeParts>, "a part left out stops the builder's build");
static_assert(!std::is_constructible_v<ViewPart<Text>, Text*>, "a part is made from what the builder holds");
static_assert(!std::is_default_constructible_v<ViewPart<Text>>);
static_assert(detail::ViewPartCount<BadgeParts>() == 3);

class ViewWithPartsContext : public Context
{
public:
    using Context::Context;
};

class ViewWithPartsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = GameObject::Create("Root");
        root->AddComponent<ContextView>().StartContext<ViewWithPartsContext>();
    }

    // What a scene builder does: makes the objects, then adds the view with them.
    static BadgeView& BuildBadge(GameObject& parent)
    {
        GameObject& badge = *GameObject::Create("Badge", &parent);
        auto& label = GameObject::Create("TxtLabel", &badge)->AddComponent<Text>();
        GameObject& icon = *GameObject::Create("ImgIcon", &badge);
        // Added before the image, so the image is not the first component added to this object. A
        // copy that resolved its part by place instead of by identity would be caught.
        icon.AddComponent<Button>();
        auto& image = icon.AddComponent<Image>();
        // A child of the icon, not of the badge, so the copy has to follow parts at more than one
        // depth.
        GameObject& glow = *GameObject::Create("Glow", &icon);
        return badge.AddComponent<BadgeView>(BadgeParts{.TxtLabel = label, .ImgIcon = image, .Glow = glow});
    }

    Engine engine;
    GameObject* root = nullptr;
};

TEST_F(ViewWithPartsTest, AViewReadsThePartsItsBuilderHandedOver)
{
    BadgeView& view = BuildBadge(*root);
    ASSERT_TRUE(view.HasParts());
    const BadgeParts& parts = view.Parts();
    EXPECT_EQ(parts.TxtLabel->GetGameObject().Name(), "TxtLabel");
    EXPECT_EQ(parts.ImgIcon->GetGameObject().Name(), "ImgIcon");
    EXPECT_EQ(parts.Glow->Name(), "Glow");
}

TEST_F(ViewWithPartsTest, AViewMadeWithoutItsBuilderSaysWhichPartsAndWhichObjectWhenItsPartsAreRead)
{
    auto& view = GameObject::Create("Bare", root)->AddComponent<BadgeView>();
    // HasParts answers quietly where Parts throws, so code that may meet a bare view can ask
    // first.
    EXPECT_FALSE(view.HasParts());
    try
    {
        (void)view.Parts();
        FAIL() << "a view without parts has nothing to read";
    }
    catch (const std::logic_error& error)
    {
        EXPECT_EQ(std::string(error.what()), "BadgeParts of 'Bare': its builder handed over none");
    }
}

TEST_F(ViewWithPartsTest, ACopyOfATemplateReadsItsOwnPartsAndEachCopyItsOwn)
{
    std::unique_ptr<GameObject> prefab = GameObject::CreateTemplate("Prefab");
    BadgeView& original = BuildBadge(*prefab);
    // Read before the copies are made, so the original's parts are already in use when it is
    // copied.
    const BadgeParts& originalParts = original.Parts();

    GameObject* first = GameObject::Instantiate(*prefab, root);
    GameObject* second = GameObject::Instantiate(*prefab, root);
    for (GameObject* copy : {first, second})
    {
        SCOPED_TRACE(copy == first ? "first copy" : "second copy");
        // The badge is a child of the template's top object, so the view is found only by
        // searching below the copy.
        auto* view = copy->GetComponentInChildren<BadgeView>();
        ASSERT_NE(view, nullptr);
        const BadgeParts& parts = view->Parts();
        EXPECT_NE(parts.TxtLabel.Get(), originalParts.TxtLabel.Get());
        // Differing from the original is not enough, since the part could belong to the other
        // copy; it has to sit below this one.
        EXPECT_TRUE(parts.TxtLabel->GetGameObject().IsChildOf(*copy));
        EXPECT_TRUE(parts.ImgIcon->GetGameObject().IsChildOf(*copy));
        EXPECT_EQ(parts.ImgIcon.Get(), parts.ImgIcon->GetGameObject().GetComponent<Image>())
            << "the same component of the copied object, not the first one on it";
        EXPECT_TRUE(parts.Glow->IsChildOf(*copy));
        EXPECT_EQ(parts.Glow->Name(), "Glow");
    }
    // Compares the two copies with each other, so that neither has taken over the parts of its
    // sibling.
    EXPECT_NE(first->GetComponentInChildren<BadgeView>()->Parts().Glow.Get(),
              second->GetComponentInChildren<BadgeView>()->Parts().Glow.Get());
}

TEST_F(ViewWithPartsTest, ACopyOfACopyNotYetReadReadsItsOwnParts)
{
    std::unique_ptr<GameObject> prefab = GameObject::CreateTemplate("Prefab");
    BuildBadge(*prefab);
    // The first copy goes into a second template, so it can serve as the source of another copy
    // without being part of the live scene.
    std::unique_ptr<GameObject> copiedTemplate = GameObject::CreateTemplate("Copied");
    GameObject* firstCopy = GameObject::Instantiate(*prefab, copiedTemplate.get());

    // Nobody has called Parts on the first copy yet, so this copy cannot depend on anything
    // settled by an earlier read.
    GameObject* copyOfCopy = GameObject::Instantiate(*firstCopy, root);
    auto* view = copyOfCopy->GetComponentInChildren<BadgeView>();
    ASSERT_NE(view, nullptr);
    const BadgeParts& parts = view->Parts();
    // Stops the test here if the part was not found, because the next lines dereference it.
    ASSERT_NE(parts.TxtLabel.Get(), nullptr);
    EXPECT_TRUE(parts.TxtLabel->GetGameObject().IsChildOf(*copyOfCopy));
    EXPECT_TRUE(parts.Glow->IsChildOf(*copyOfCopy));
}

TEST_F(ViewWithPartsTest, APartOutsideTheViewsObjectStaysWhatItWasInACopy)
{
    // Placed below root and outside the template, so copying the template does not copy this
    // label.
    auto& shared = GameObject::Create("SharedLabel", root)->AddComponent<Text>();
    std::unique_ptr<GameObject> prefab = GameObject::CreateTemplate("Prefab");
    auto& image = GameObject::Create("ImgIcon", prefab.get())->AddComponent<Image>();
    GameObject& glow = *GameObject::Create("Glow", prefab.get());
    prefab->AddComponent<BadgeView>(BadgeParts{.TxtLabel = shared, .ImgIcon = image, .Glow = glow});

    GameObject* copy = GameObject::Instantiate(*prefab, root);

    const BadgeParts& parts = copy->GetComponent<BadgeView>()->Parts();
    // The label has no counterpart in the copied tree, so both views refer to the same one, while
    // the image next to it is the copy's own.
    EXPECT_EQ(parts.TxtLabel.Get(), &shared);
    EXPECT_TRUE(parts.ImgIcon->GetGameObject().IsChildOf(*copy));
}

}  // namespace
}  // namespace vexa::game
