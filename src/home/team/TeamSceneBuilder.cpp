/*
 * Assembles the recurring parts of the team area's screens from game objects and components, in
 * code. The small builders create a named child under the given parent, place it, add its
 * components and return the component or parts the caller goes on to configure. The two root
 * builders start a scene's hierarchy instead, with a full-screen background and a framed content
 * area on top. No state is kept between calls and no tap handlers are attached here, so captions,
 * values and listeners are left to the caller.
 */
#include "home/team/TeamSceneBuilder.h"

#include "framework/Scenes.h"
#include "framework/views/UiBuilder.h"
#include "platform/core/Scene.h"
#include "platform/math/Color.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Mask.h"

#include <string>

namespace vexa::game::home::team
{
namespace
{
using vexa::platform::Color;
using vexa::platform::GameObject;
using vexa::platform::Vector2;

// Above the home view and its screens, below the shared dialogs of the Main context.
constexpr int DialogOrder = 700;
// Higher than DialogOrder, so a popup draws over a team dialog that is still open.
constexpr int PopupOrder = 800;
const Color Backdrop{0.0f, 0.0f, 0.0f, 0.6f};
const Color Frame{0.12f, 0.14f, 0.2f, 1.0f};
const Color ButtonColor{0.95f, 0.6f, 0.1f, 1.0f};
const Color FieldColor{0.2f, 0.24f, 0.32f, 1.0f};
const Color TabColor{0.16f, 0.2f, 0.3f, 1.0f};
const Color CurrentTabColor{0.95f, 0.6f, 0.1f, 1.0f};
}  // namespace

// Both anchors sit on one point, the parent's top centre, so the size delta is the actual size.
// With the pivot on the top edge too, position {0, -20} puts that edge 20 units below the parent's
// top, whatever the height. It adds the RectTransform itself, so pass an object that has none yet.
vexa::platform::RectTransform& TeamSceneBuilder::TopRect(GameObject& object, Vector2 position, Vector2 size)
{
    auto& rect = object.AddComponent<vexa::platform::RectTransform>();
    rect.SetAnchorMin({0.5f, 1.0f});
    rect.SetAnchorMax({0.5f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

// The label takes no raycasts, so a tap on it reaches the row or button behind. Turn `richText`
// off for text that players typed, or their markup would be interpreted.
vexa::platform::Text& TeamSceneBuilder::TopText(GameObject& parent, std::string_view name, Vector2 position,
                                                Vector2 size, float fontSize, bool richText)
{
    GameObject& object = Child(parent, name);
    TopRect(object, position, size);
    auto& text = object.AddComponent<vexa::platform::Text>();
    text.SetFontSize(fontSize);
    text.SetRichText(richText);
    text.SetRaycastTarget(false);
    return text;
}

shell::SelectableButton& TeamSceneBuilder::AddTextTab(GameObject& parent, std::string_view name,
                                                      Vector2 position, Vector2 size)
{
    GameObject& object = Child(parent, name);
    // Inactive until its parts are set: the button's Awake reads them.
    object.SetActive(false);
    Rect(object, position, size);
    auto& background = object.AddComponent<vexa::platform::Image>();
    auto& label = AddText(object, "Label", {0.0f, 0.0f}, size, 34.0f);
    // Created after the label, so it draws over it. It fills the whole tab, hence its raycasts are
    // off and taps go to the background.
    GameObject& highlightObject = Child(object, "Highlight");
    Stretch(highlightObject);
    auto& highlight = highlightObject.AddComponent<vexa::platform::Image>();
    highlight.SetRaycastTarget(false);
    auto& button = object.AddComponent<shell::SelectableButton>();
    button.SetParts(&background, nullptr, &label, &highlight);
    button.SetColors(TabColor, CurrentTabColor);
    // Activation must stay last: with the parent active, Awake runs here and finds the parts and
    // colours in place.
    object.SetActive(true);
    return button;
}

TeamSceneBuilder::LabelledButton TeamSceneBuilder::AddButton(GameObject& parent, std::string_view name,
                                                             Vector2 position, Vector2 size)
{
    return AddLabelledButton(parent, name, position, size, ButtonColor, 36.0f);
}

// Rich text is switched off both on the label and in the field's editing, so a typed "<b>" stays
// visible as characters. The placeholder is returned with the field so that the caller can set its
// hint.
TeamSceneBuilder::Field TeamSceneBuilder::AddInputField(GameObject& parent, std::string_view name,
                                                        Vector2 position, Vector2 size)
{
    GameObject& object = Child(parent, name);
    Rect(object, position, size);
    object.AddComponent<vexa::platform::Image>().SetColor(FieldColor);
    auto& label = AddText(object, "Text", {0.0f, 0.0f}, size, 36.0f);
    label.SetRichText(false);
    auto& placeholder = AddText(object, "Placeholder", {0.0f, 0.0f}, size, 36.0f);
    auto& field = object.AddComponent<vexa::platform::InputField>();
    field.SetTextComponent(&label);
    field.SetPlaceholder(&placeholder);
    field.SetRichTextEditing(false);
    return {field, placeholder};
}

vexa::game::TeamLogo& TeamSceneBuilder::AddTeamLogo(GameObject& parent, std::string_view name,
                                                    Vector2 position, Vector2 size)
{
    GameObject& logo = Child(parent, name);
    Rect(logo, position, size);
    // Listed back to front, since later siblings draw over earlier ones. The layers ignore
    // raycasts, so a logo placed on a button doesn't swallow its taps.
    for (const char* layer : {"ImgBg", "ImgIconL1", "ImgIconL2"})
    {
        GameObject& image = Child(logo, layer);
        Stretch(image);
        image.AddComponent<vexa::platform::Image>().SetRaycastTarget(false);
    }
    return logo.AddComponent<vexa::game::TeamLogo>();
}

Stepper& TeamSceneBuilder::AddStepper(GameObject& parent, std::string_view name, Vector2 position,
                                      Vector2 size)
{
    GameObject& object = Child(parent, name);
    Rect(object, position, size);
    // The buttons are squares as wide as the stepper is high, and the caption fills the space
    // between. For size {400, 80} they are centred at -160 and 160, and the caption is 400 - 2 *
    // 80 = 240 wide. The width must exceed twice the height, or no room is left for the caption.
    const float buttonWidth = size.y;
    const LabelledButton decrement =
        AddButton(object, "BtnDecrement", {-(size.x - buttonWidth) / 2.0f, 0.0f}, {buttonWidth, size.y});
    const LabelledButton increment =
        AddButton(object, "BtnIncrement", {(size.x - buttonWidth) / 2.0f, 0.0f}, {buttonWidth, size.y});
    decrement.Label.SetText("<");
    // With rich text on, a lone "<" could be taken for the start of a tag.
    decrement.Label.SetRichText(false);
    increment.Label.SetText(">");
    auto& caption = AddText(object, "TxtCaption", {0.0f, 0.0f}, {size.x - 2.0f * buttonWidth, size.y}, 32.0f);
    caption.SetRichText(false);
    auto& stepper = object.AddComponent<Stepper>();
    stepper.SetParts(&decrement.Button, &increment.Button, &caption);
    return stepper;
}

vexa::platform::Toggle& TeamSceneBuilder::AddToggle(GameObject& parent, std::string_view name,
                                                    Vector2 position, Vector2 size)
{
    GameObject& object = Child(parent, name);
    Rect(object, position, size);
    object.AddComponent<vexa::platform::Image>().SetColor(FieldColor);
    auto& toggle = object.AddComponent<vexa::platform::Toggle>();
    GameObject& mark = Child(object, "Checkmark");
    // The mark covers 70% of the box, centred: 42 by 42 in a box of 60 by 60.
    Rect(mark, {0.0f, 0.0f}, {size.x * 0.7f, size.y * 0.7f});
    auto& check = mark.AddComponent<vexa::platform::Image>();
    check.SetColor(ButtonColor);
    check.SetRaycastTarget(false);
    // The toggle shows and hides this graphic with its state; the box behind stays visible and
    // takes the taps.
    toggle.SetGraphic(&check);
    return toggle;
}

vexa::platform::ScrollRect& TeamSceneBuilder::AddScrollList(GameObject& parent, std::string_view name,
                                                            Vector2 position, Vector2 size)
{
    GameObject& object = Child(parent, name);
    Rect(object, position, size);
    // The mask clips to this image's shape, so the image has to be there although it is not meant
    // to be seen.
    object.AddComponent<vexa::platform::Image>().SetColor(Color::Clear());
    object.AddComponent<vexa::platform::Mask>().SetShowMaskGraphic(false);
    GameObject& content = Child(object, "Content");
    auto& contentRect = content.AddComponent<vexa::platform::RectTransform>();
    // Anchored across the parent's top edge, so a width delta of 0 means the full width of the
    // view. The height starts at 0 and nothing here grows it: whoever adds the rows must set it,
    // or there is nothing to scroll.
    contentRect.SetAnchorMin({0.0f, 1.0f});
    contentRect.SetAnchorMax({1.0f, 1.0f});
    contentRect.SetPivot({0.5f, 1.0f});
    contentRect.SetSizeDelta({0.0f, 0.0f});
    contentRect.SetAnchoredPosition({0.0f, 0.0f});
    auto& scroll = object.AddComponent<vexa::platform::ScrollRect>();
    scroll.SetContent(&contentRect);
    scroll.SetHorizontal(false);
    return scroll;
}

vexa::platform::CanvasGroup& TeamSceneBuilder::AddGroup(GameObject& parent, std::string_view name,
                                                        Vector2 position, Vector2 size)
{
    GameObject& object = Child(parent, name);
    Rect(object, position, size);
    return object.AddComponent<vexa::platform::CanvasGroup>();
}

TeamSceneBuilder::DialogFrame TeamSceneBuilder::BuildDialogFrame(vexa::platform::Scene& scene,
                                                                 Vector2 contentSize)
{
    // The root is named after its scene, looked up by build index.
    GameObject& root = *GameObject::CreateInScene(std::string(Scenes::NameOf(scene.BuildIndex())), scene);
    Stretch(root);
    root.AddComponent<vexa::platform::Canvas>().SetSortingOrder(DialogOrder);
    root.AddComponent<vexa::platform::CanvasGroup>();

    GameObject& background = Child(root, "ImgModal");
    Stretch(background);
    background.AddComponent<vexa::platform::Image>().SetColor(Backdrop);
    background.AddComponent<vexa::platform::Button>();

    // Created after the background, so it lies above it. Its image catches taps inside the frame,
    // which therefore don't reach the background's button.
    GameObject& content = Child(root, "Content");
    Rect(content, {0.0f, 0.0f}, contentSize);
    content.AddComponent<vexa::platform::CanvasGroup>();
    content.AddComponent<vexa::platform::Image>().SetColor(Frame);

    // Offsets run from the content's centre. For a content size of {1000, 800}, top is 340 and
    // side 440: each 80-wide button ends 20 short of the edge, and the 760-wide title leaves 20 to
    // either button.
    const float top = contentSize.y / 2.0f - 60.0f;
    const float side = contentSize.x / 2.0f - 60.0f;
    AddText(content, "TxtTitle", {0.0f, top}, {contentSize.x - 240.0f, 80.0f}, 48.0f);
    AddButton(content, "BtnClose", {side, top}, {80.0f, 80.0f});
    AddButton(content, "BtnBack", {-side, top}, {80.0f, 80.0f});
    return DialogFrame{root, content};
}

// Unlike a dialog, a popup gets no title or buttons, and its background is clear but still takes
// taps. The root is returned, not the frame, so callers reach the frame through the child named
// "Content".
GameObject& TeamSceneBuilder::BuildPopupRoot(vexa::platform::Scene& scene, Vector2 size)
{
    GameObject& root = *GameObject::CreateInScene(std::string(Scenes::NameOf(scene.BuildIndex())), scene);
    Stretch(root);
    root.AddComponent<vexa::platform::Canvas>().SetSortingOrder(PopupOrder);
    root.AddComponent<vexa::platform::CanvasGroup>();
    GameObject& background = Child(root, "ImgModal");
    Stretch(background);
    background.AddComponent<vexa::platform::Image>().SetColor(Color::Clear());
    background.AddComponent<vexa::platform::Button>();
    GameObject& content = Child(root, "Content");
    Rect(content, {0.0f, 0.0f}, size);
    content.AddComponent<vexa::platform::Image>().SetColor(Frame);
    return root;
}

}  // namespace vexa::game::home::team
