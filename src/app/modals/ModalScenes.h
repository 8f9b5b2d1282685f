#pragma once

#include "platform/math/Vector2.h"

namespace vexa::platform
{
class GameObject;
class Scene;
class SceneManager;
}  // namespace vexa::platform

namespace vexa::game::modals
{

// The scene content of the shared dialogs and of the Main context's shell views, built in code. Each dialog
// scene has one root with a canvas, a canvas group and the dialog view, a full-screen background
// "ImgModal" and the dialog's parts under "Content".
class ModalScenes
{
public:
    // The root, the background and the content frame that every dialog shares, with the frame's title,
    // close and back buttons. The dialog's view is added to the root once its parts exist: on an active
    // object it awakes at once and looks for them.
    struct DialogFrame
    {
        vexa::platform::GameObject& Root;
        vexa::platform::GameObject& Content;
    };
    static DialogFrame BuildDialogFrame(vexa::platform::Scene& scene, vexa::platform::Vector2 contentSize);

    // Scene 26.
    static void BuildConfirmationDialog(vexa::platform::Scene& scene);
    // Scene 52.
    static void BuildAdsaleConfirmationDialog(vexa::platform::Scene& scene);
    // Scene 40.
    static void BuildSeasonStartInfoDialog(vexa::platform::Scene& scene);
    // Registers the three dialog scenes under their ids and names.
    static void RegisterDialogScenes(vexa::platform::SceneManager& scenes);

    // The header strip, the loading overlay, the activity indicator and the floating info (tagged
    // "FloatingInfo"), each on its own canvas, as children of the Main context's root object.
    static void BuildMainViews(vexa::platform::GameObject& mainContextView);

    // The header item of a quest's progress: the template the notifications bundle names after its
    // animation type, "NotificationHeader_QuestHeaderNotification". It waits above the strip.
    static void BuildQuestHeaderNotificationItem(vexa::platform::GameObject& root);
};

}  // namespace vexa::game::modals
