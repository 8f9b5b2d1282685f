#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <optional>
#include <string_view>

namespace vexa::platform
{
class Scene;
}  // namespace vexa::platform

namespace vexa::game
{

// The pieces every scene built in code is made of: an object's rectangle, a named child, a label.

// The colours the scenes built in code share.
namespace SceneColors
{
// Behind a dialog's or a row's content.
inline constexpr vexa::platform::Color Frame{0.12f, 0.14f, 0.2f, 1.0f};
inline constexpr vexa::platform::Color Button{0.95f, 0.6f, 0.1f, 1.0f};
// An image that only takes taps.
inline constexpr vexa::platform::Color Invisible{1.0f, 1.0f, 1.0f, 0.0f};
}  // namespace SceneColors

// A rectangle of `size` centred `position` away from its parent's centre.
vexa::platform::RectTransform& Rect(vexa::platform::GameObject& object, vexa::platform::Vector2 position,
                                    vexa::platform::Vector2 size);
// A rectangle that fills its parent.
vexa::platform::RectTransform& Stretch(vexa::platform::GameObject& object);
vexa::platform::GameObject& Child(vexa::platform::GameObject& parent, std::string_view name);
// A label that never takes a touch; without a size it keeps the text's default one.
vexa::platform::Text& AddText(vexa::platform::GameObject& parent, std::string_view name,
                              vexa::platform::Vector2 position, vexa::platform::Vector2 size,
                              std::optional<float> fontSize = std::nullopt);
// An image that takes no touch unless `raycast`.
vexa::platform::Image& AddImage(vexa::platform::GameObject& parent, std::string_view name,
                                vexa::platform::Vector2 position, vexa::platform::Vector2 size,
                                bool raycast = false);

// A scene's root, named after the scene, filling the screen on its own canvas at `sortingOrder`, with a
// canvas group.
vexa::platform::GameObject& CanvasRoot(vexa::platform::Scene& scene, int sortingOrder);
// The full-screen background "ImgModal" of a dialog or popup, tinted `color`; its button takes the taps
// beside the content.
vexa::platform::GameObject& AddModalBackground(vexa::platform::GameObject& root, vexa::platform::Color color);

struct LabelledButton
{
    vexa::platform::Button& Button;
    vexa::platform::Text& Label;
};
// A button on an image (tinted `color`, else the image's own), its label "Text" over the whole of it.
LabelledButton AddLabelledButton(vexa::platform::GameObject& parent, std::string_view name,
                                 vexa::platform::Vector2 position, vexa::platform::Vector2 size,
                                 std::optional<vexa::platform::Color> color,
                                 std::optional<float> fontSize = std::nullopt);

}  // namespace vexa::game
