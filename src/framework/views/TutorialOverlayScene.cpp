/*
 * Builds the object tree of a tutorial overlay in code. Root makes the stretched, inactive top
 * object with its canvas and canvas group; BuildParts then fills it with the dimmer, pose, message
 * bubble, button and hints, and returns the pieces a caller needs to drive them. Neither method
 * activates the root, so that step is left to the caller.
 */
#include "framework/views/TutorialOverlayScene.h"

#include "framework/views/UiBuilder.h"
#include "platform/core/RectTransform.h"
#include "platform/math/Color.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace vexa::game
{
using vexa::platform::GameObject;

GameObject& TutorialOverlayScene::Root(vexa::platform::Scene& scene, const std::string& name,
                                       int sortingOrder)
{
    GameObject& root = *GameObject::CreateInScene(name, scene);
    // Switched off before any component is added, so that the tree can be filled before it becomes
    // active.
    root.SetActive(false);
    Stretch(root);
    root.AddComponent<vexa::platform::Canvas>().SetSortingOrder(sortingOrder);
    root.AddComponent<vexa::platform::CanvasGroup>();
    return root;
}

BaseTutorialOverlayParts TutorialOverlayScene::BuildParts(GameObject& root)
{
    GameObject& modalObject = Child(root, "ImgModal");
    Stretch(modalObject);
    auto& modal = modalObject.AddComponent<vexa::platform::Image>();
    // Black at 0.6 alpha lets 40 percent of what lies beneath show through.
    modal.SetColor({0.0f, 0.0f, 0.0f, 0.6f});
    vexa::platform::Image& pose = AddImage(root, "ImgPose", {-380.0f, -560.0f}, {400.0f, 600.0f});
    GameObject& bubbleObject = Child(root, "ContMessage");
    vexa::platform::RectTransform& bubble = Rect(bubbleObject, {0.0f, 0.0f}, {860.0f, 400.0f});
    // Only the dimmer and OK take touches: the screen underneath stays usable while a step waits for it.
    bubbleObject.AddComponent<vexa::platform::Image>().SetRaycastTarget(false);
    vexa::platform::Text& message = AddText(bubbleObject, "TxtMessage", {0.0f, 40.0f}, {780.0f, 200.0f});
    LabelledButton ok = AddLabelledButton(bubbleObject, "BtnOk", {0.0f, -130.0f}, {360.0f, 110.0f},
                                          vexa::platform::Color{0.95f, 0.6f, 0.1f, 1.0f});
    GameObject& hints = Child(root, "Hints");
    Stretch(hints);
    // Hints rise in steps of 200 from y = -700: index 0 sits at -700, index 1 would sit at -500.
    // At a height of 120 this leaves gaps of 80, so a taller hint needs a larger step.
    for (int index = 0; index < HintCount; ++index)
        AddImage(hints, "Hint" + std::to_string(index), {0.0f, -700.0f + 200.0f * index}, {120.0f, 120.0f});
    // The hint images are not returned one by one; they are reached through their parent, Hints.
    return BaseTutorialOverlayParts{.ImgModal = modal,
                                    .ImgPose = pose,
                                    .ContMessage = bubble,
                                    .TxtMessage = message,
                                    .BtnOk = ok.Button,
                                    .TxtOk = ok.Label,
                                    .Hints = hints};
}

std::vector<vexa::platform::Sprite> TutorialOverlayScene::Poses()
{
    // Both sizes match the 400 by 600 given to ImgPose in BuildParts, so change them together.
    return {{"img_tutorial_pose_1", {400.0f, 600.0f}}, {"img_tutorial_pose_2", {400.0f, 600.0f}}};
}

}  // namespace vexa::game
