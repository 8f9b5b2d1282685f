#include "app/modals/DialogManager.h"
#include "app/AppTestSupport.h"
#include "app/contexts/ISceneLoader.h"
#include "app/modals/ModalCallbacks.h"
#include "app/modals/OverlayManager.h"
#include "app/modals/PopupManager.h"
#include "data/IUiAnimationController.h"
#include "data/MainSignals.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/ioc/BindingName.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Promise.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vexa::game
{
namespace
{
using vexa::platform::ContextKeys;
using vexa::platform::Engine;
using vexa::platform::GameObject;
using vexa::platform::Handle;
using vexa::platform::Injector;
using vexa::platform::Promise;
using vexa::platform::RenderMode;
using vexa::platform::Vector3;

// Hands out pending loads; the test finishes or fails each one when it wants, in any order.
class FakeSceneLoader final : public contexts::ISceneLoader
{
public:
    struct Request
    {
        std::int32_t SceneId;
        Handle<GameObject> ContextView;
        std::shared_ptr<Promise<contexts::SceneRoots>> Loading;
    };

    std::shared_ptr<Promise<contexts::SceneRoots>> LoadSceneAsync(std::int32_t sceneId,
                                                                  GameObject* contextView,
                                                                  contexts::SceneRootKind) override
    {
        Requests.push_back({sceneId, contextView, std::make_shared<Promise<contexts::SceneRoots>>()});
        return Requests.back().Loading;
    }
    std::shared_ptr<Promise<void>> UnloadSceneAsync(std::int32_t) override
    {
        auto done = std::make_shared<Promise<void>>();
        done->Resolve();
        return done;
    }

    // Builds the modal's one root under its context view, as the real loader leaves it, and resolves.
    GameObject* Finish(std::size_t index, bool withCanvas = true)
    {
        Request& request = Requests.at(index);
        GameObject* root =
            GameObject::Create("Modal" + std::to_string(request.SceneId), request.ContextView.Get());
        if (withCanvas) root->AddComponent<vexa::platform::Canvas>();
        root->AddComponent<vexa::platform::RectTransform>();
        root->AddComponent<vexa::platform::CanvasGroup>();
        GameObject::Create("Background", root)->AddComponent<vexa::platform::RectTransform>();
        GameObject::Create("Frame", root)->AddComponent<vexa::platform::RectTransform>();
        request.Loading->Resolve(contexts::SceneRoots{Handle<GameObject>(root)});
        return root;
    }
    void Fail(std::size_t index) { Requests.at(index).Loading->Reject("scene missing"); }
    // A scene registered without content loads with no root.
    void FinishEmpty(std::size_t index) { Requests.at(index).Loading->Resolve(contexts::SceneRoots{}); }

    std::vector<Request> Requests;
};

class CountingAnimations final : public IUiAnimationController
{
public:
    void BlockAnimationForAllTypes() override { ++Blocks; }
    void UnblockAnimationForAllTypes() override { ++Unblocks; }
    void BlockAnimationForType(std::span<const UiAnimationTypes>) override {}
    void UnblockAnimationForType(std::span<const UiAnimationTypes>) override {}
    void Clear() override {}
    UiAnimationVo GetData(UiAnimationTypes) const override { return {}; }
    void OnEntityChanged(UiAnimationTypes, EntityPtr) override {}
    void OnMultiEntityChanged(UiAnimationTypes, EntityPtr) override {}

    int Blocks = 0;
    int Unblocks = 0;
};

// The three managers as Main binds them, on a fake loader, with the Main context view in scene 0 and a
// second context view in scene 1.
class ModalManagerTest : public ::testing::Test
{
protected:
    ModalManagerTest()
    {
        _engine.Scenes().RegisterScene(
            0, "Main", [](vexa::platform::Scene& scene) { GameObject::CreateInScene("Main", scene); });
        _engine.Scenes().RegisterScene(
            1, "Home", [](vexa::platform::Scene& scene) { GameObject::CreateInScene("Home", scene); });
        _main = _engine.Scenes().LoadScene(0).GetRootGameObjects().front();
        _home = _engine.Scenes()
                    .LoadScene(1, vexa::platform::LoadSceneMode::Additive)
                    .GetRootGameObjects()
                    .front();

        _injector->Bind<GameObject>().ToValue(*_main).ToName(ContextKeys::ContextView);
        _injector->Bind<contexts::ISceneLoader>().ToValue(_loader);
        _injector->Bind<IUiAnimationController>().ToValue(_animations);
        _injector->Bind<SetMainViewVisibilitySignal>().ToSingleton();
        _injector->Bind<IDialogManager>().To<modals::DialogManager>().ToSingleton();
        _injector->Bind<IPopupManager>().To<modals::PopupManager>().ToSingleton();
        _injector->Bind<IOverlayManager>().To<modals::OverlayManager>().ToSingleton();
        _dialogs = _injector->Get<IDialogManager>();
        _popups = _injector->Get<IPopupManager>();
        _overlays = _injector->Get<IOverlayManager>();
        connections.push_back(_injector->Get<SetMainViewVisibilitySignal>()->AddListener(
            [this](bool visible) { _visibility.push_back(visible); }));
    }

    // A callback that records what it receives under `name`: the bool it was given, or "none".
    ModalCloseCallback Recorder(std::string name)
    {
        return [this, name](const ModalResult& value) {
            const bool* flag = std::any_cast<bool>(&value);
            _closed.push_back(name + (flag == nullptr ? ":none" : (*flag ? ":true" : ":false")));
        };
    }

    void ShowDialog(std::int32_t sceneId, GameObject* contextView = nullptr, std::string name = "")
    {
        _dialogs->Show({.SceneId = sceneId,
                        .ContextView = contextView,
                        .Data = sceneId,
                        .OnClosed = Recorder(name.empty() ? std::to_string(sceneId) : name)});
    }

    static bool Active(const GameObject* root) { return root != nullptr && root->ActiveSelf(); }

    Engine _engine;
    GameObject* _main = nullptr;
    GameObject* _home = nullptr;
    std::shared_ptr<Injector> _injector = std::make_shared<Injector>();
    std::shared_ptr<FakeSceneLoader> _loader = std::make_shared<FakeSceneLoader>();
    std::shared_ptr<CountingAnimations> _animations = std::make_shared<CountingAnimations>();
    std::shared_ptr<IDialogManager> _dialogs;
    std::shared_ptr<IPopupManager> _popups;
    std::shared_ptr<IOverlayManager> _overlays;
    std::vector<std::string> _closed;
    std::vector<bool> _visibility;
    std::vector<vexa::platform::SignalConnection> connections;
};

TEST_F(ModalManagerTest, DialogsStackWithOnlyTheTopActive)
{
    ShowDialog(26);
    ShowDialog(27);
    EXPECT_EQ(_dialogs->Count(), 2);
    EXPECT_EQ(_loader->Requests.at(0).ContextView.Get(), _main);

    GameObject* first = _loader->Finish(0);
    GameObject* second = _loader->Finish(1);
    EXPECT_FALSE(Active(first));
    EXPECT_TRUE(Active(second));
    EXPECT_EQ(second->GetComponent<vexa::platform::Canvas>()->GetRenderMode(), RenderMode::ScreenSpaceCamera);

    _dialogs->Close(true, false);
    EXPECT_EQ(_closed, std::vector<std::string>{"27:true"});
    EXPECT_TRUE(Active(first));
    EXPECT_EQ(_dialogs->Count(), 1);
    _engine.StepFrames(1);
    EXPECT_EQ(GameObject::Find("Modal27"), nullptr);
}

TEST_F(ModalManagerTest, DialogClosedWhileLoadingKeepsItsDataUntilItsRootsGo)
{
    ShowDialog(26);
    GameObject* first = _loader->Finish(0);
    ShowDialog(27);
    _dialogs->Close(ModalResult{}, false);
    EXPECT_EQ(_closed, std::vector<std::string>{"27:none"});
    EXPECT_EQ(_dialogs->Count(), 1);
    // Its views register while the scene loads: the mediator still finds its data.
    EXPECT_EQ(std::any_cast<std::int32_t>(_dialogs->RetrieveDataForId(27)), 27);

    GameObject* late = _loader->Finish(1);
    EXPECT_TRUE(late->IsDestroying());
    EXPECT_TRUE(Active(first));
    EXPECT_FALSE(_dialogs->RetrieveDataForId(27).has_value());
    EXPECT_EQ(_closed.size(), 1u);
}

TEST_F(ModalManagerTest, CloseAllPathsGiveTheTopItsValueAndTheOthersNone)
{
    for (std::int32_t id : {20, 21, 22}) ShowDialog(id);
    _dialogs->Close(true, true);
    EXPECT_EQ(_closed, (std::vector<std::string>{"22:true", "21:none", "20:none"}));
    EXPECT_EQ(_dialogs->Count(), 0);

    _closed.clear();
    for (std::int32_t id : {20, 21}) ShowDialog(id);
    _dialogs->CloseAll();
    EXPECT_EQ(_closed, (std::vector<std::string>{"21:none", "20:none"}));
    EXPECT_EQ(_dialogs->Count(), 0);
}

TEST_F(ModalManagerTest, DialogCallbackSeesTheStackWithoutItAndMayOpenTheNextDialog)
{
    ShowDialog(20);
    GameObject* bottom = _loader->Finish(0);
    int countInCallback = -1;
    _dialogs->Show({.SceneId = 21,
                    .OnClosed =
                        [this, &countInCallback](const ModalResult&) {
                            countInCallback = _dialogs->Count();
                            ShowDialog(22);
                        },
                    .RenderMode = RenderMode::ScreenSpaceOverlay});
    _loader->Finish(1);

    _dialogs->Close(ModalResult{}, false);
    EXPECT_EQ(countInCallback, 1);
    ASSERT_EQ(_dialogs->Count(), 2);
    // The dialog opened by the callback covers the bottom one once it has loaded.
    _loader->Finish(2);
    EXPECT_FALSE(Active(bottom));

    // Close with closeAll ends only the dialogs that were stacked when it was called.
    _dialogs->Show({.SceneId = 23,
                    .OnClosed = [this](const ModalResult&) { ShowDialog(24); },
                    .RenderMode = RenderMode::ScreenSpaceOverlay});
    _dialogs->Close(ModalResult{}, true);
    EXPECT_EQ(_dialogs->Count(), 1);
    EXPECT_EQ(std::any_cast<std::int32_t>(_dialogs->RetrieveDataForId(24)), 24);
}

TEST_F(ModalManagerTest, EveryCallbackRunsOnceWhenTheTopOneClosesTheDialogBeneath)
{
    struct Case
    {
        const char* name;
        std::function<void()> closeAll;
        std::vector<std::string> closed;
    };
    const std::vector<Case> cases = {
        {"Close with closeAll",
         [this] { _dialogs->Close(true, true); },
         {"top:true", "middle:false", "bottom:none"}},
        // The stack is empty while the callbacks run: the top one's Close finds nothing.
        {"CloseAll", [this] { _dialogs->CloseAll(); }, {"top:none", "middle:none", "bottom:none"}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        _closed.clear();
        ShowDialog(20, nullptr, "bottom");
        ShowDialog(21, nullptr, "middle");
        const ModalCloseCallback recordTop = Recorder("top");
        _dialogs->Show({.SceneId = 22,
                        .OnClosed =
                            [this, recordTop](const ModalResult& value) {
                                recordTop(value);
                                _dialogs->Close(false, false);
                            },
                        .RenderMode = RenderMode::ScreenSpaceOverlay});
        test.closeAll();
        EXPECT_EQ(_closed, test.closed);
        EXPECT_EQ(_dialogs->Count(), 0);
    }
}

TEST_F(ModalManagerTest, SecondDialogIsDroppedWhenAskedNotToShowOverAnother)
{
    ShowDialog(20);
    bool called = false;
    _dialogs->Show({.SceneId = 21,
                    .OnClosed = [&called](const ModalResult&) { called = true; },
                    .RenderMode = RenderMode::ScreenSpaceOverlay,
                    .DoNotShowWhenOtherIsOpen = true});
    EXPECT_EQ(_dialogs->Count(), 1);
    EXPECT_EQ(_loader->Requests.size(), 1u);
    _dialogs->CloseAll();
    EXPECT_FALSE(called);
}

TEST_F(ModalManagerTest, HideAllThenShowAllShowsOnlyTheTopDialog)
{
    std::vector<GameObject*> roots;
    for (std::int32_t id : {20, 21, 22})
    {
        ShowDialog(id);
        roots.push_back(_loader->Finish(_loader->Requests.size() - 1));
    }
    _dialogs->HideAll();
    for (GameObject* root : roots) EXPECT_FALSE(Active(root));
    _dialogs->ShowAll();
    EXPECT_FALSE(Active(roots[0]));
    EXPECT_FALSE(Active(roots[1]));
    EXPECT_TRUE(Active(roots[2]));
}

TEST_F(ModalManagerTest, ContextSwitchDropsTheDialogsOfTheTargetSceneAndKeepsTheOrderOfTheRest)
{
    ShowDialog(20, _main, "A");
    ShowDialog(21, _home, "B");
    ShowDialog(22, _main, "C");
    GameObject* a = _loader->Finish(0);
    _loader->Finish(1);
    GameObject* c = _loader->Finish(2);
    _dialogs->OnSwitchContext(1);
    EXPECT_EQ(_closed, std::vector<std::string>{"B:none"});
    ASSERT_EQ(_dialogs->Count(), 2);
    EXPECT_TRUE(Active(c));
    EXPECT_FALSE(Active(a));
    _dialogs->Close(ModalResult{}, false);
    EXPECT_EQ(_closed.back(), "C:none");
    EXPECT_TRUE(Active(a));

    // A dialog whose context view has gone is dropped by the next switch, whatever its target.
    GameObject* doomed = GameObject::Create("Doomed", _home);
    ShowDialog(23, doomed, "D");
    GameObject::DestroyImmediate(doomed);
    _dialogs->OnSwitchContext(4);
    EXPECT_EQ(_closed.back(), "D:none");
    EXPECT_EQ(_dialogs->Count(), 1);
}

TEST_F(ModalManagerTest, DialogWhoseSceneFailsToLoadClosesWithNoValue)
{
    ShowDialog(20);
    GameObject* bottom = _loader->Finish(0);
    ShowDialog(21);
    _loader->Fail(1);
    EXPECT_EQ(_closed, std::vector<std::string>{"21:none"});
    EXPECT_EQ(_dialogs->Count(), 1);
    EXPECT_TRUE(Active(bottom));
}

TEST_F(ModalManagerTest, AModalWhoseSceneHasNoContentIsNotShownAndNothingWaitsOnIt)
{
    struct Case
    {
        const char* name;
        std::function<void()> run;
        std::int32_t sceneId;
    };
    const std::vector<Case> cases = {
        {"dialog over another: it leaves the stack, the one beneath stays active",
         [this] {
             ShowDialog(20, nullptr, "bottom");
             GameObject* bottom = _loader->Finish(_loader->Requests.size() - 1);
             ShowDialog(36, nullptr, "empty");
             _loader->FinishEmpty(_loader->Requests.size() - 1);
             EXPECT_EQ(_closed, std::vector<std::string>{"empty:none"});
             EXPECT_EQ(_dialogs->Count(), 1);
             EXPECT_TRUE(Active(bottom));
             EXPECT_FALSE(_dialogs->RetrieveDataForId(36).has_value());
             _dialogs->CloseAll();
         },
         36},
        {"overlay: the queued one starts at once and the main view comes back after it",
         [this] {
             _overlays->Show(92, nullptr, true, {}, {});
             _overlays->Show(59, nullptr, false, {}, {});
             _loader->FinishEmpty(_loader->Requests.size() - 1);
             ASSERT_EQ(_loader->Requests.back().SceneId, 59);
             _loader->Finish(_loader->Requests.size() - 1);
             EXPECT_EQ(_visibility, std::vector<bool>{true});
             EXPECT_EQ(_animations->Unblocks, _animations->Blocks);
             _overlays->Close(ModalResult{});
         },
         92},
        {"popup: it closes, and the next request is not ignored",
         [this] {
             GameObject* element = GameObject::Create("Element", _main);
             element->AddComponent<vexa::platform::RectTransform>();
             _popups->Show(70, _main, element, {}, Recorder("empty"));
             _loader->FinishEmpty(_loader->Requests.size() - 1);
             EXPECT_EQ(_closed, std::vector<std::string>{"empty:none"});
             EXPECT_EQ(element->Parent(), _main);
             _popups->Show(71, _main, element, {}, {});
             EXPECT_EQ(_loader->Requests.back().SceneId, 71);
             _popups->Close(ModalResult{});
         },
         70},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        _closed.clear();
        _visibility.clear();
        testing::ErrorLines errors;
        test.run();
        EXPECT_EQ(errors.Lines, std::vector<std::string>{"The modal scene " + std::to_string(test.sceneId) +
                                                         " has no content: it is not shown"});
    }
}

TEST_F(ModalManagerTest, ACallerThatAsksHearsThatItsModalWasNotShownInPlaceOfTheClose)
{
    std::vector<std::string> heard;
    const auto callbacks = [&heard](std::string name) {
        return modals::ModalCallbacks{
            [&heard, name](const ModalResult&) { heard.push_back(name + " closed"); },
            [&heard, name] { heard.push_back(name + " not shown"); }};
    };
    testing::ErrorLines quiet;
    _dialogs->Show({.SceneId = 36, .OnClosed = callbacks("empty")});
    _dialogs->Show({.SceneId = 37, .OnClosed = callbacks("missing")});
    _dialogs->Show({.SceneId = 26, .OnClosed = callbacks("shown")});
    _loader->FinishEmpty(0);
    _loader->Fail(1);
    _loader->Finish(2);
    _dialogs->Close(ModalResult{}, false);
    EXPECT_EQ(heard, (std::vector<std::string>{"empty not shown", "missing not shown", "shown closed"}));
    EXPECT_EQ(_dialogs->Count(), 0);
}

TEST_F(ModalManagerTest, OverlaysShowOneAtATimeInRequestOrder)
{
    std::vector<std::string> finished;
    _overlays->Show(59, nullptr, true, std::string("first"), [&finished] { finished.push_back("first"); });
    _overlays->Show(66, nullptr, false, std::string("second"), [&finished] { finished.push_back("second"); });
    ASSERT_EQ(_loader->Requests.size(), 1u);
    EXPECT_EQ(std::any_cast<std::string>(_overlays->RetrieveDataForId(66)), "second");

    _loader->Finish(0);
    EXPECT_EQ(finished, std::vector<std::string>{"first"});
    EXPECT_EQ(_visibility, std::vector<bool>{false});

    _overlays->Close(ModalResult{});
    ASSERT_EQ(_loader->Requests.size(), 2u);
    EXPECT_EQ(_loader->Requests[1].SceneId, 66);
    _loader->Finish(1);
    EXPECT_EQ(finished, (std::vector<std::string>{"first", "second"}));
    // The second one follows its own flag.
    EXPECT_EQ(_visibility, (std::vector<bool>{false, true}));

    _overlays->Close(ModalResult{});
    EXPECT_EQ(_visibility, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(_animations->Blocks, 2);
    EXPECT_EQ(_animations->Unblocks, 2);
}

TEST_F(ModalManagerTest, OverlayHidingTheMainViewHidesDialogsAndThePopupUntilItCloses)
{
    ShowDialog(20);
    GameObject* dialog = _loader->Finish(0);
    GameObject* element = GameObject::Create("Element", _main);
    element->AddComponent<vexa::platform::RectTransform>();
    _popups->Show(70, _main, element, {}, {});
    GameObject* popup = _loader->Finish(1);

    _overlays->Show(59, nullptr, true, {}, {});
    EXPECT_FALSE(Active(dialog));
    EXPECT_FLOAT_EQ(popup->GetComponent<vexa::platform::CanvasGroup>()->Alpha(), 0.0f);
    _loader->Finish(2);

    // CloseAll shows nothing again.
    _overlays->CloseAll();
    EXPECT_FALSE(Active(dialog));
    EXPECT_EQ(_visibility, std::vector<bool>{false});

    _overlays->Show(59, nullptr, true, {}, {});
    _loader->Finish(3);
    _overlays->Close(ModalResult{});
    EXPECT_TRUE(Active(dialog));
    EXPECT_FLOAT_EQ(popup->GetComponent<vexa::platform::CanvasGroup>()->Alpha(), 1.0f);
    EXPECT_EQ(_visibility.back(), true);
}

TEST_F(ModalManagerTest, EveryOverlayReleasesItsAnimationBlockExactlyOnce)
{
    struct Case
    {
        const char* name;
        std::function<void()> run;
    };
    const std::vector<Case> cases = {
        {"closed while loading, its load ending later",
         [this] {
             _overlays->Show(59, nullptr, false, {}, {});
             _overlays->Close(ModalResult{});
             _loader->Finish(_loader->Requests.size() - 1);
         }},
        {"queued, then dropped by CloseAll",
         [this] {
             _overlays->Show(59, nullptr, false, {}, {});
             _overlays->Show(66, nullptr, false, {}, {});
             _overlays->CloseAll();
             _loader->Finish(_loader->Requests.size() - 1);
         }},
        {"queued under a context view of the target scene, dropped by the switch",
         [this] {
             _overlays->Show(59, nullptr, false, {}, {});
             _loader->Finish(_loader->Requests.size() - 1);
             _overlays->Show(66, _home, false, {}, {});
             _overlays->OnSwitchContext(1);
             _overlays->Close(ModalResult{});
         }},
        {"current and loading under the target scene, forgotten by the switch",
         [this] {
             _overlays->Show(59, _home, false, {}, {});
             _overlays->OnSwitchContext(1);
             _loader->Fail(_loader->Requests.size() - 1);
         }},
        {"queued under another context view, dropped by CloseAllBut",
         [this] {
             _overlays->Show(59, _home, false, {}, {});
             _overlays->Show(66, nullptr, false, {}, {});
             _overlays->CloseAllBut(_home);
             _loader->Finish(_loader->Requests.size() - 1);
         }},
        {"scene failing to load, the next one starting",
         [this] {
             _overlays->Show(59, nullptr, false, {}, {});
             _overlays->Show(66, nullptr, false, {}, {});
             _loader->Fail(_loader->Requests.size() - 1);
             _loader->Finish(_loader->Requests.size() - 1);
             _overlays->Close(ModalResult{});
         }},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        _animations->Blocks = 0;
        _animations->Unblocks = 0;
        test.run();
        EXPECT_GT(_animations->Blocks, 0);
        EXPECT_EQ(_animations->Unblocks, _animations->Blocks);
        _overlays->CloseAll();
    }
}

// The race's start closes what came before it (the versus overlay, under the Main context view) but keeps the
// overlays the race itself has asked for, in their order.
TEST_F(ModalManagerTest, CloseAllButKeepsTheOverlaysOfTheGivenContextViewAndShowsTheFirstOfThem)
{
    struct Case
    {
        const char* Name;
        std::vector<std::pair<std::int32_t, GameObject*>> Shown;
        // The scenes loaded after the call, in turn as each closes.
        std::vector<std::int32_t> Next;
    };
    const std::vector<Case> cases = {
        {"current of another view, the view's own queued",
         {{66, nullptr}, {81, _home}, {59, nullptr}, {82, _home}},
         {81, 82}},
        {"current of the view stays", {{81, _home}, {66, nullptr}, {82, _home}}, {82}},
        {"nothing of the view", {{66, nullptr}, {59, nullptr}}, {}},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.Name);
        _loader->Requests.clear();
        for (const auto& [scene, view] : item.Shown) _overlays->Show(scene, view, true, {}, {});
        _loader->Finish(0);
        const bool currentKept = item.Shown.front().second == _home;
        _overlays->CloseAllBut(_home);
        if (currentKept) _overlays->Close(ModalResult{});
        std::vector<std::int32_t> loaded;
        // Each close starts the next one.
        for (std::size_t next = 1; next < _loader->Requests.size(); ++next)
        {
            loaded.push_back(_loader->Requests[next].SceneId);
            EXPECT_EQ(_loader->Requests[next].ContextView.Get(), _home);
            _loader->Finish(next);
            _overlays->Close(ModalResult{});
        }
        EXPECT_EQ(loaded, item.Next);
        EXPECT_EQ(_animations->Unblocks, _animations->Blocks);
        _overlays->CloseAll();
    }
}

TEST_F(ModalManagerTest, OverlayWhoseContextViewWentIsClosedByTheNextRequest)
{
    GameObject* doomed = GameObject::Create("Doomed", _home);
    _overlays->Show(59, doomed, false, {}, {});
    _loader->Finish(0);
    GameObject::DestroyImmediate(doomed);
    _overlays->Show(66, nullptr, false, {}, {});
    ASSERT_EQ(_loader->Requests.size(), 2u);
    EXPECT_EQ(_loader->Requests[1].SceneId, 66);
    EXPECT_EQ(_loader->Requests[1].ContextView.Get(), _main);
}

class PopupManagerTest : public ModalManagerTest
{
protected:
    PopupManagerTest()
    {
        _list = GameObject::Create("List", _main);
        _list->AddComponent<vexa::platform::RectTransform>();
        for (const char* name : {"Before", "Element", "After"})
            GameObject::Create(name, _list)->AddComponent<vexa::platform::RectTransform>();
        _element = _list->FindChild("Element");
        _element->GetTransform().SetLocalPosition({30.0f, 40.0f, 0.0f});
    }

    GameObject* _list = nullptr;
    GameObject* _element = nullptr;
};

TEST_F(PopupManagerTest, SameIdClosesTheOpenPopupAndTheElementComesBack)
{
    _popups->Show(70, _main, _element, std::string("info"), Recorder("popup"));
    // A second request while the first loads is ignored.
    _popups->Show(71, _main, _element, {}, Recorder("ignored"));
    ASSERT_EQ(_loader->Requests.size(), 1u);

    GameObject* root = _loader->Finish(0);
    EXPECT_EQ(_element->Parent(), root);
    EXPECT_EQ(_element->GetSiblingIndex(), 1);
    EXPECT_EQ(std::any_cast<std::string>(_popups->RetrieveData()), "info");
    EXPECT_EQ(_popups->GetContextPosition(), _element->GetTransform().Position());
    // The element moves inside the popup; it comes back where it is then.
    _element->GetTransform().SetPosition({5.0f, 6.0f, 0.0f});

    _popups->Show(70, _main, _element, {}, Recorder("again"));
    EXPECT_EQ(_closed, std::vector<std::string>{"popup:none"});
    EXPECT_EQ(_element->Parent(), _list);
    EXPECT_EQ(_element->GetSiblingIndex(), 2);
    EXPECT_EQ(_element->GetTransform().Position(), (Vector3{5.0f, 6.0f, 0.0f}));
    EXPECT_FALSE(_popups->RetrieveData().has_value());
    EXPECT_TRUE(root->IsDestroying());
}

TEST_F(PopupManagerTest, AnotherIdReplacesTheOpenPopupWithoutItsCallback)
{
    _popups->Show(70, _main, _element, {}, Recorder("first"));
    GameObject* first = _loader->Finish(0);
    GameObject* other = _list->FindChild("After");
    _popups->Show(71, _main, other, {}, Recorder("second"));
    EXPECT_TRUE(_closed.empty());
    EXPECT_EQ(_element->Parent(), _list);
    EXPECT_TRUE(first->IsDestroying());
    GameObject* second = _loader->Finish(1);
    EXPECT_EQ(other->Parent(), second);

    _popups->Close(false);
    EXPECT_EQ(_closed, std::vector<std::string>{"second:false"});
    EXPECT_EQ(other->Parent(), _list);
}

TEST_F(PopupManagerTest, CallbackMayOpenAPopupFromTheSameElement)
{
    _popups->Show(70, _main, _element, {},
                  [this](const ModalResult&) { _popups->Show(71, _main, _element, {}, Recorder("next")); });
    _loader->Finish(0);
    _popups->Close(ModalResult{});
    GameObject* next = _loader->Finish(1);
    EXPECT_EQ(_element->Parent(), next);
    _popups->Close(ModalResult{});
    EXPECT_EQ(_element->Parent(), _list);
}

TEST_F(PopupManagerTest, ContextSwitchClosesOnlyAPopupOfTheTargetScene)
{
    _popups->Show(70, _home, _element, {}, Recorder("popup"));
    _loader->Finish(0);
    _popups->OnSwitchContext(2);
    EXPECT_TRUE(_closed.empty());
    _popups->OnSwitchContext(1);
    EXPECT_EQ(_closed, std::vector<std::string>{"popup:none"});
    EXPECT_EQ(_element->Parent(), _list);
}

}  // namespace
}  // namespace vexa::game
