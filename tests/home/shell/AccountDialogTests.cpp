/*
 * Opens the rename dialog and the language or region chooser in a running home scene and follows
 * each choice to the request it sends. The fixture fills the account and game data stores first,
 * then loads a dialog's scene on demand. Tests press the dialog's buttons and read the effect from
 * three places: further dialogs in dialogs->Requests, the value a dialog closes with in
 * dialogs->LastResult, and server requests in remote->Calls. The fake service answers only when a
 * test completes a call, so the state before and after a reply can be checked apart. The last test
 * leaves the dialogs out and sends the signal directly.
 */
#include "home/shell/HomeTestContext.h"

#include "app/LoginTestContext.h"
#include "data/MainValueObjects.h"
#include "data/rows/AccountRows.h"
#include "data/rows/ServerConfigRows.h"
#include "data/rows/TeamRows.h"
#include "framework/localisation/Translator.h"
#include "home/shell/HomeModalScenes.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/account/ChangeDisplayNameDialog.h"
#include "home/shell/account/ChooseLanguageDialog.h"

#include <gtest/gtest.h>

namespace vexa::game::home::testing
{
namespace
{
using vexa::game::testing::FakeRemoteService;
using vexa::platform::GameObject;

// Binds the stores and the fake service into the root context and keeps a handle to each, so tests
// can change a row and look at a request without going through the injector.
class AccountDialogTest : public HomeFixture
{
protected:
    void SetUp() override
    {
        // Set before StartMain and StartHome, so the bindings are in place when the contexts
        // start. Both stores are bound as IEntityModel, and only the names tell them apart.
        // CrossContext lets the home context reach what is bound in the root.
        extendRoot = [this](vexa::platform::Injector& injector) {
            injector.Bind<IEntityModel>().ToValue(account).ToName(ModelTypes::Account).CrossContext();
            injector.Bind<IEntityModel>().ToValue(gameData).ToName(ModelTypes::GameData).CrossContext();
            injector.Bind<IRemoteService>().ToValue(remote).CrossContext();
            injector.Bind<OutdatedClientSignal>().ToSingleton().CrossContext();
            injector.Bind<RestartAppSignal>().ToSingleton().CrossContext();
            injector.Bind<TriggerMaintenanceSignal>().ToSingleton().CrossContext();
        };
        // A narrow range, 3 to 5 characters, lets a short text run past the maximum.
        config->min_display_name_length = 3;
        config->max_display_name_length = 5;
        // Twelve entries, "l0" to "l11", where the number equals the index; the tests use this to
        // check rows and requests. The user's "l2" is therefore index 2.
        for (int index = 0; index < 12; ++index) config->languages.push_back("l" + std::to_string(index));
        gameData->AddOrUpdate(config);
        teams->locations = {"north", "south"};
        gameData->AddOrUpdate(teams);
        user->language = "l2";
        user->location = "south";
        account->AddOrUpdate(user);
        StartMain();
        StartHome();
        shell::HomeModalScenes::Register(engine.Scenes());
        // A restart is only noted in the journal, where the rename test looks for it.
        connections.push_back(Root().Get<RestartAppSignal>()->AddListener([] { Journal::Add("restart"); }));
    }
    // Ends requests that a test left unanswered, so that none is still waiting when the fixture's
    // objects go.
    void TearDown() override { remote->AbortAll(); }

    // Shows the dialog with its data first and loads the scene by hand afterwards, so the data is
    // there when the dialog starts. The load is asynchronous, hence the frames stepped before the
    // root object is looked up by the scene's name. The reference is valid only until the scene is
    // unloaded.
    template <typename TDialog>
    TDialog& Open(std::int32_t sceneId, std::any data = {})
    {
        dialogs->Show({.SceneId = sceneId, .Data = std::move(data)});
        engine.Scenes().LoadSceneAsync(sceneId, vexa::platform::LoadSceneMode::Additive);
        engine.StepFrames(3);
        GameObject* root = GameObject::Find(Scenes::NameOf(sceneId));
        // ASSERT_NE cannot stand here, because it returns without a value and this function
        // returns a reference.
        EXPECT_NE(root, nullptr);
        return *root->GetComponent<TDialog>();
    }
    // A test that opens the same scene twice needs this in between, since Open finds the dialog by
    // the scene's name and could otherwise meet the old one.
    void Unload(std::int32_t sceneId)
    {
        engine.Scenes().UnloadSceneAsync(sceneId);
        engine.StepFrames(3);
    }

    std::shared_ptr<AccountModel> account = std::make_shared<AccountModel>();
    std::shared_ptr<GameDataModel> gameData = std::make_shared<GameDataModel>();
    // The stores hold these same objects, not copies: a test may change config or user after
    // SetUp, and the next dialog opened reads the new values.
    std::shared_ptr<GeneralConfigEntity> config = std::make_shared<GeneralConfigEntity>();
    std::shared_ptr<TeamConfigEntity> teams = std::make_shared<TeamConfigEntity>();
    std::shared_ptr<UserEntity> user = std::make_shared<UserEntity>();
    std::shared_ptr<FakeRemoteService> remote = std::make_shared<FakeRemoteService>();
};

TEST_F(AccountDialogTest, RenamingAsksOnceMoreAndEitherAnswerEndsTheDialog)
{
    auto& dialog = Open<shell::ChangeDisplayNameDialog>(Scenes::ChangeDisplayNameDialog);
    EXPECT_FALSE(dialog.ContinueButton().Interactable());
    // Typed one at a time, as by a keyboard: the blank after "ab" is refused and takes up no room,
    // "e" is the fifth character, and "f" and "g" no longer fit.
    for (char32_t character : std::u32string(U"ab cdefg")) dialog.Input().AppendCharacter(character);
    EXPECT_EQ(dialog.DisplayName(), "abcde") << "the blank is dropped and the maximum holds";
    EXPECT_TRUE(dialog.ContinueButton().Interactable());

    struct Case
    {
        std::any Answer;
        std::size_t Calls;
    };
    // An empty any stands for a confirmation closed without an answer and must count as a no. The
    // yes comes last because the calls are cleared in each round, and the checks after the loop
    // read the request it leaves.
    const std::vector<Case> cases{{false, 0u}, {std::any{}, 0u}, {true, 1u}};
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.Calls);
        dialogs->Requests.clear();
        dialogs->Closed = 0;
        remote->Calls.clear();
        dialog.ContinueButton().OnClick.Invoke();
        ASSERT_EQ(dialogs->Requests.size(), 1u);
        EXPECT_EQ(dialogs->Requests[0].SceneId, Scenes::ConfirmationDialog);
        // Plays the part of the confirmation dialog, which is only recorded here and not loaded.
        // The rename dialog must then close itself once, whatever the answer.
        dialogs->Requests[0].OnClose(item.Answer);
        EXPECT_EQ(remote->Calls.size(), item.Calls);
        EXPECT_EQ(dialogs->Closed, 1) << "only the rename dialog closes";
    }
    EXPECT_EQ(remote->Calls[0].Path, "/account/changeDisplayName");
    EXPECT_EQ(remote->Calls[0].Parameters["display_name"], "abcde");
    // The restart follows the server's reply, not the press of the button.
    remote->Complete(0);
    EXPECT_TRUE(Journal::Contains("restart"));
}

TEST_F(AccountDialogTest, TheChooserPlacesOneRowPerEntryAndOpensAtTheCurrentOne)
{
    auto& dialog =
        Open<shell::ChooseLanguageDialog>(Scenes::ChooseRegionOrLanguageDialog, std::string("Language"));
    ASSERT_EQ(dialog.Items().size(), 12u);
    for (std::size_t position = 0; position < dialog.Items().size(); ++position)
    {
        SCOPED_TRACE(position);
        const shell::LanguageItem& row = *dialog.Items()[position];
        // Rows are stacked downwards, 100 apart, so row 3 lies at -300.
        EXPECT_EQ(row.GetGameObject().GetComponent<vexa::platform::RectTransform>()->AnchoredPosition().y,
                  -100.0f * static_cast<float>(position));
        EXPECT_EQ(row.Label(), "l" + std::to_string(position));
        EXPECT_EQ(row.IsSelected(), position == 2u);
    }
    ASSERT_NE(dialog.SelectedItem(), nullptr);
    EXPECT_EQ(dialog.SelectedItem()->Index, 2);
    // Rows, 40 and the last row's height; the current row at the top of the view.
    EXPECT_EQ(dialog.Content().Height(), 1100.0f + 40.0f + 90.0f);
    // Index 2 times the row distance of 100 brings the user's current language to the top.
    EXPECT_EQ(dialog.Content().AnchoredPosition().y, 200.0f);

    // Choosing another row must release the one selected at the start, or two rows would be
    // marked.
    dialog.OnClickedAnItem(*dialog.Items()[4]);
    EXPECT_FALSE(dialog.Items()[2]->IsSelected());
    dialog.ChooseButton().OnClick.Invoke();
    ASSERT_EQ(remote->Calls.size(), 1u);
    EXPECT_EQ(remote->Calls[0].Path, "/account/setUserLanguage");
    EXPECT_EQ(remote->Calls[0].Parameters["language"], "l4");
    // The dialog has already closed with its result here, before the reply is completed below.
    EXPECT_EQ(std::any_cast<std::string>(dialogs->LastResult), "l4");

    // The reply's addresses of the new language replace the stored ones.
    auto urls = std::make_shared<UrlConfigEntity>();
    urls->help = "https://help.example/l2";
    EntityList reply;
    reply.push_back(urls);
    remote->Complete(0, reply);
    ASSERT_NE(gameData->GetElement<UrlConfigEntity>(), nullptr);
    EXPECT_EQ(gameData->GetElement<UrlConfigEntity>()->help, "https://help.example/l2");
}

// The text "Region" passed as data makes the same dialog list the locations. No row is clicked:
// the user's stored "south" is preselected, so the button sends it at once, as the raw value and
// not as the translated label.
TEST_F(AccountDialogTest, RegionRowsShowTranslatedNamesAndTheRequestTheLocationItself)
{
    auto& dialog =
        Open<shell::ChooseLanguageDialog>(Scenes::ChooseRegionOrLanguageDialog, std::string("Region"));
    ASSERT_EQ(dialog.Items().size(), 2u);
    EXPECT_EQ(dialog.Items()[0]->Label(), Translator::GetTranslation("label_team_location_north"));
    dialog.ChooseButton().OnClick.Invoke();
    ASSERT_EQ(remote->Calls.size(), 1u);
    EXPECT_EQ(remote->Calls[0].Path, "/account/setUserLocation");
    EXPECT_EQ(remote->Calls[0].Parameters["location"], "south");
}

// Covers a stored language that the list lacks and a list without entries. Neither may fall back
// to the first row, which would change the user's setting without a choice.
TEST_F(AccountDialogTest, AValueMissingFromTheListOrAnEmptyListSelectsNothingAndChoosesNothing)
{
    struct Case
    {
        std::string Language;
        std::vector<std::string> Languages;
    };
    const std::vector<Case> cases{{"xx", {"en-US", "de-DE"}}, {"en-US", {}}};
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.Languages.size());
        user->language = item.Language;
        config->languages = item.Languages;
        auto& dialog =
            Open<shell::ChooseLanguageDialog>(Scenes::ChooseRegionOrLanguageDialog, std::string("Language"));
        EXPECT_EQ(dialog.Items().size(), item.Languages.size());
        EXPECT_EQ(dialog.SelectedItem(), nullptr);
        EXPECT_FALSE(dialog.ChooseButton().Interactable());
        // Invoking OnClick directly passes by the disabled state of the button, so the handler
        // itself has to refuse when nothing is selected.
        dialog.ChooseButton().OnClick.Invoke();
        EXPECT_TRUE(remote->Calls.empty());
        Unload(Scenes::ChooseRegionOrLanguageDialog);
    }
}

// Checks the bounds in the signal's handler, without a dialog in front. With twelve languages, 11
// is the last valid index and 12 the first beyond the end. The valid one is sent last to show that
// the silence before came from the index and not from a signal that nobody handles.
TEST_F(AccountDialogTest, ALanguageIndexOutsideTheConfiguredOnesSendsNothing)
{
    for (std::int32_t index : {-1, 12, 13})
    {
        SCOPED_TRACE(index);
        Home().Get<shell::SetUserLanguageSignal>()->Dispatch(index);
    }
    EXPECT_TRUE(remote->Calls.empty());
    Home().Get<shell::SetUserLanguageSignal>()->Dispatch(11);
    ASSERT_EQ(remote->Calls.size(), 1u);
    EXPECT_EQ(remote->Calls[0].Parameters["language"], "l11");
}

}  // namespace
}  // namespace vexa::game::home::testing
