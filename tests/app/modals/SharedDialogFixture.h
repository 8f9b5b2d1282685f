/*
 * Runs the shared dialogs on a real engine, so that a test can open, tap and close them as a
 * player would. The constructor sets up the translator and the preferences, loads the Main scene
 * and starts a context on its root; dialogs then go through the injected manager and come up as
 * children of that root. The helpers step the frames they need themselves. Each dialog opened
 * through Open writes its answer as text into one shared list, which tests read together with the
 * manager's count and the loaded roots.
 */
#pragma once

#include "app/modals/AdsaleConfirmationDialog.h"
#include "app/modals/AdsaleConfirmationMediator.h"
#include "app/AppTestSupport.h"
#include "app/modals/ConfirmationDialog.h"
#include "app/modals/DialogManager.h"
#include "app/modals/ModalScenes.h"
#include "app/modals/PopupManager.h"
#include "app/contexts/SceneLoader.h"
#include "app/modals/SeasonStartInfoDialog.h"
#include "data/stores/IEntityModel.h"
#include "data/MainSignals.h"
#include "data/MainValueObjects.h"
#include "data/rows/ServerConfigRows.h"
#include "framework/behaviours/RoutineRunner.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/device/MemoryPreferences.h"
#include "platform/ioc/Context.h"
#include "platform/ioc/ContextView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vexa::game::testing
{
using vexa::platform::Engine;
using vexa::platform::GameObject;
using vexa::platform::RenderMode;

// The part of the Main context the shared dialogs need: their mediators, the managers on the real scene
// loader, the back-key signal, the game data and the preferences.
class DialogTestContext : public vexa::platform::Context
{
public:
    using Context::Context;

    // StartContext is given only the type, so the fixture hands the preferences over through this
    // static. It has to be set before the context maps its bindings.
    static inline std::shared_ptr<vexa::platform::MemoryPreferences> Preferences;

protected:
    void MapBindings() override
    {
        Scan("VEXA.Game.Main.View");
        auto& injector = GetInjector();
        injector.Bind<IRoutineRunner>().To<RoutineRunner>().ToSingleton().CrossContext();
        injector.Bind<contexts::ISceneLoader>().To<contexts::SceneLoader>().ToSingleton().CrossContext();
        injector.Bind<IDialogManager>().To<modals::DialogManager>().ToSingleton().CrossContext();
        injector.Bind<IPopupManager>().To<modals::PopupManager>().ToSingleton().CrossContext();
        injector.Bind<GoBackSignal>().ToSingleton().CrossContext();
        // Bound under a name, so a lookup has to pass ModelTypes::GameData as well as the
        // interface.
        injector.Bind<IEntityModel>()
            .To<GameDataModel>()
            .ToSingleton()
            .ToName(ModelTypes::GameData)
            .CrossContext();
        injector.Bind<vexa::platform::IPreferences>().ToValue(Preferences).CrossContext();
    }
};

class SharedDialogTest : public ::testing::Test
{
protected:
    SharedDialogTest()
    {
        // The translator's state is static and outlives a test, so it is reset both before and
        // after each one.
        Translator::ResetForTests();
        Translator::Sources texts;
        texts.languageBundle = testing::SourceFolder() / "assets/AssetBundles/language";
        Translator::Configure(texts);

        // A new store for each test, so that a key written by one cannot reach the next.
        DialogTestContext::Preferences = std::make_shared<vexa::platform::MemoryPreferences>();
        _engine.Scenes().RegisterScene(Scenes::Main, "Main", [](vexa::platform::Scene& scene) {
            GameObject::CreateInScene("Main", scene)->AddComponent<vexa::platform::ContextView>();
        });
        modals::ModalScenes::RegisterDialogScenes(_engine.Scenes());
        _main = _engine.Scenes().LoadScene(Scenes::Main).GetRootGameObjects().front();
        _context = &_main->GetComponent<vexa::platform::ContextView>()->StartContext<DialogTestContext>();
        _dialogs = _context->GetInjector().Get<IDialogManager>();
    }
    ~SharedDialogTest() override
    {
        // Members are destroyed in reverse order, so _results goes before _engine. Unloading here,
        // while all of them still exist, keeps a late callback from writing to a vector that is
        // gone.
        _engine.Scenes().UnloadAllNow();
        Translator::ResetForTests();
    }

    ModalCloseCallback Recorder()
    {
        // The pointer form of any_cast gives null instead of throwing, so "none" covers an empty
        // result as well as one that holds something other than a bool.
        return [this](const ModalResult& value) {
            const bool* flag = std::any_cast<bool>(&value);
            _results.push_back(flag == nullptr ? "none" : (*flag ? "true" : "false"));
        };
    }

    // Opens a dialog and runs frames until its root sits under the Main context view.
    GameObject* Open(std::int32_t sceneId, std::any data)
    {
        _dialogs->Show({.SceneId = sceneId,
                        .Data = std::move(data),
                        .OnClosed = Recorder(),
                        .RenderMode = RenderMode::ScreenSpaceOverlay});
        const std::string name(Scenes::NameOf(sceneId));
        // Dialogs of the same scene may already be open, so the wait is for one more root, not for
        // the first. With two loaded, the loop ends at three or after 30 frames. This relies on
        // Show returning before the new root is there.
        const std::size_t before = LoadedRoots(name).size();
        for (int frame = 0; frame < 30 && LoadedRoots(name).size() == before; ++frame) _engine.StepFrames(1);
        std::vector<GameObject*> roots = LoadedRoots(name);
        return roots.size() > before ? roots.back() : nullptr;
    }

    // Objects already being destroyed are skipped, so a closed dialog stops counting before it is
    // removed. Callers take the last entry as the newest.
    std::vector<GameObject*> LoadedRoots(const std::string& name) const
    {
        std::vector<GameObject*> roots;
        for (GameObject* child : _main->Children())
            if (child->Name() == name && !child->IsDestroying()) roots.push_back(child);
        return roots;
    }

    // Taps the middle of a part of the top dialog, as the player would.
    void Tap(GameObject* root, const char* path)
    {
        // A null root ends in a failed assertion instead of a crash. The assertion leaves only
        // this helper; the calling test goes on.
        GameObject* part = root != nullptr ? root->FindChild(path) : nullptr;
        ASSERT_NE(part, nullptr) << path;
        std::optional<vexa::platform::Vector2> point = vexa::platform::UiDriver::ScreenCenterOf(*part);
        ASSERT_TRUE(point.has_value()) << path;
        TapAt(*point);
    }
    // The background shows around the dialog's frame.
    void TapBackground() { TapAt({20.0f, 20.0f}); }
    void TapAt(vexa::platform::Vector2 point)
    {
        _driver.TapAt(point);
        // A tap takes several frames, so the driver is stepped until it is idle, for at most 10
        // frames, and one more frame follows.
        for (int frame = 0; frame < 10 && _driver.IsBusy(); ++frame) _engine.StepFrames(1);
        _engine.StepFrames(1);
    }

    void PressBack()
    {
        _context->GetInjector().Get<GoBackSignal>()->Dispatch();
        _engine.StepFrames(1);
    }

    static ConfirmationDialogVo Texts(std::string negative)
    {
        return ConfirmationDialogVo{"Leave the race?", "Your progress is lost.", "YES", std::move(negative)};
    }

    static std::string TextOf(GameObject* root, const char* path)
    {
        // A missing part and a part without a Text give the same marker, so a comparison fails
        // with a readable value. The root itself must not be null.
        GameObject* found = root->FindChild(path);
        auto* text = found != nullptr ? found->GetComponent<vexa::platform::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "<missing>";
    }
    static bool IsActive(GameObject* root, const char* path)
    {
        GameObject* found = root->FindChild(path);
        return found != nullptr && found->ActiveSelf();
    }

    // Declared first and so destroyed last, because the driver below is built on it.
    Engine _engine;
    vexa::platform::UiDriver _driver{_engine};
    GameObject* _main = nullptr;
    DialogTestContext* _context = nullptr;
    std::shared_ptr<IDialogManager> _dialogs;
    std::vector<std::string> _results;
};

}  // namespace vexa::game::testing
