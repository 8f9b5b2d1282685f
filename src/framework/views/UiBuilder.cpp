/*
 * Puts together the objects of scenes built in code: each helper creates or takes a GameObject,
 * gives it a rectangle and adds the UI components on top. The Add functions make a named child
 * through Child, place it with Rect or Stretch, and return a reference to what the caller goes on
 * to set up. The scene graph holds the result; nothing is stored here.
 */
#include "framework/views/UiBuilder.h"

#include "framework/Scenes.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

#include <string>

namespace vexa::game
{

using vexa::platform::GameObject;
using vexa::platform::RectTransform;
using vexa::platform::Vector2;

// Sets no anchors, so the component's defaults apply. It adds the RectTransform itself, as Stretch
// does, so the helpers here call one of the two, once per object.
RectTransform& Rect(GameObject& object, Vector2 position, Vector2 size)
{
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

RectTransform& Stretch(GameObject& object)
{
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    // The size counts on top of the span between the anchors: under a 1080 by 1920 parent, zero
    // gives exactly 1080 by 1920.
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return rect;
}

GameObject& Child(GameObject& parent, std::string_view name)
{
    return *GameObject::Create(std::string(name), &parent);
}

vexa::platform::Text& AddText(GameObject& parent, std::string_view name, Vector2 position, Vector2 size,
                              std::optional<float> fontSize)
{
    GameObject& object = Child(parent, name);
    Rect(object, position, size);
    auto& text = object.AddComponent<vexa::platform::Text>();
    if (fontSize) text.SetFontSize(*fontSize);
    text.SetRaycastTarget(false);
    return text;
}

vexa::platform::Image& AddImage(GameObject& parent, std::string_view name, Vector2 position, Vector2 size,
                                bool raycast)
{
    GameObject& object = Child(parent, name);
    Rect(object, position, size);
    auto& image = object.AddComponent<vexa::platform::Image>();
    image.SetRaycastTarget(raycast);
    return image;
}

GameObject& CanvasRoot(vexa::platform::Scene& scene, int sortingOrder)
{
    // The name is looked up by the scene's build index, not passed in.
    GameObject& root = *GameObject::CreateInScene(std::string(Scenes::NameOf(scene.BuildIndex())), scene);
    Stretch(root);
    root.AddComponent<vexa::platform::Canvas>().SetSortingOrder(sortingOrder);
    root.AddComponent<vexa::platform::CanvasGroup>();
    return root;
}

GameObject& AddModalBackground(GameObject& root, vexa::platform::Color color)
{
    GameObject& background = Child(root, "ImgModal");
    Stretch(background);
    background.AddComponent<vexa::platform::Image>().SetColor(color);
    // No click listener is connected here; a caller that wants the taps gets the button from the
    // returned object.
    background.AddComponent<vexa::platform::Button>();
    return background;
}

LabelledButton AddLabelledButton(GameObject& parent, std::string_view name, Vector2 position, Vector2 size,
                                 std::optional<vexa::platform::Color> color, std::optional<float> fontSize)
{
    GameObject& object = Child(parent, name);
    Rect(object, position, size);
    auto& image = object.AddComponent<vexa::platform::Image>();
    if (color) image.SetColor(*color);
    auto& button = object.AddComponent<vexa::platform::Button>();
    // The label has the button's size and sits at its centre. As AddText turns its raycasts off, a
    // tap on the words reaches the image below.
    return {button, AddText(object, "Text", {0.0f, 0.0f}, size, fontSize)};
}

}  // namespace vexa::game
