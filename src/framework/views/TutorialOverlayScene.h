#pragma once

#include "framework/views/BaseTutorialOverlay.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vexa::game
{

// The scene of a tutorial overlay, the same for every step: a dimmer over the screen, the pose, the bubble
// ("ContMessage", with "TxtMessage" and its OK button "BtnOk") and the hint markers ("Hints/Hint<n>").
class TutorialOverlayScene
{
public:
    TutorialOverlayScene() = delete;

    static constexpr int HintCount = 2;

    // Builds the objects under `root` and hands over their parts.
    static BaseTutorialOverlayParts BuildParts(vexa::platform::GameObject& root);
    // The poses every step goes through.
    static std::vector<vexa::platform::Sprite> Poses();

    // The whole scene of `TOverlay`, its root named after the scene, drawn at `sortingOrder`.
    template <typename TOverlay>
    static void Build(vexa::platform::Scene& scene, const std::string& name, int sortingOrder)
    {
        vexa::platform::GameObject& root = Root(scene, name, sortingOrder);
        root.AddComponent<TOverlay>(BuildParts(root)).SetPoses(Poses());
        root.SetActive(true);
    }

private:
    // The inactive root, filled in before it wakes.
    static vexa::platform::GameObject& Root(vexa::platform::Scene& scene, const std::string& name,
                                            int sortingOrder);
};

}  // namespace vexa::game
