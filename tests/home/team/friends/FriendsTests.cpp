/*
 * Runs the friends page and the player search dialog against a scripted social network, a
 * recording share sheet and the fixture's recorded remote calls. SetUp stores the entities and
 * sets the extra bindings, then StartTeam runs, and only after that are signals fetched through
 * Home(). A friends test calls Open once and then Deliver as often as it likes; each Deliver shows
 * the page and answers the newest call. Later changes reach the page either through a dispatched
 * signal or by altering a shared entity in place just before a tap. The search tests share this
 * setup but build the dialog instead of the page and answer through Found.
 */
#include "home/team/TeamTestContext.h"

#include "data/MainSignals.h"
#include "data/rows/AccountRows.h"
#include "data/rows/ServerConfigRows.h"
#include "data/rows/TeamRows.h"
#include "data/services/IFacebookService.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "framework/views/ColorConstants.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/HomeValueObjects.h"
#include "home/team/TeamScenes.h"
#include "home/team/friends/FriendsView.h"
#include "home/team/friends/SearchUserDialog.h"
#include "home/team/friends/SearchUserDialogMediator.h"
#include "platform/core/Transform.h"
#include "platform/device/IShareSheet.h"
#include "platform/ioc/Promise.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace vexa::game::home::testing
{
namespace
{
using team::FriendsView;
using team::SearchUserDialog;
using Sprite = vexa::platform::Sprite;
using PicturePromise = vexa::platform::Promise<Sprite>;

// The social network as the test sets it: logged in or not, and every promise handed out kept for the
// test to settle.
class ScriptedFacebook final : public IFacebookService
{
public:
    ConnectedSignal& OnConnected() override { return _connected; }
    DisconnectedSignal& OnDisconnected() override { return _disconnected; }
    bool IsLoggedIn() const override { return LoggedIn; }
    bool CanLoadFriends() const override { return FriendsPermission; }
    void Connect() override {}
    void Disconnect() override {}
    // Each request replaces Friends with a new unsettled promise, so a test settles the latest
    // one. A test that sets Friends to null first can tell whether a request was made since.
    std::shared_ptr<vexa::platform::Promise<std::vector<std::string>>> GetFriends() override
    {
        Friends = std::make_shared<vexa::platform::Promise<std::vector<std::string>>>();
        return Friends;
    }
    // Keyed by hash, so asking again for the same friend replaces the earlier promise in the map.
    // A test that wants to settle the earlier one has to keep its own pointer to it.
    std::shared_ptr<PicturePromise> GetProfilePictureForFriend(const std::string& friendHash) override
    {
        auto promise = std::make_shared<PicturePromise>();
        Pictures[friendHash] = promise;
        return promise;
    }
    // Own stays null until the first request, which lets a test prove that no own picture was
    // asked for.
    std::shared_ptr<PicturePromise> GetOwnProfilePicture() override
    {
        Own = std::make_shared<PicturePromise>();
        return Own;
    }
    std::shared_ptr<vexa::platform::Promise<nlohmann::json>> GetProfile() override { return nullptr; }

    // Both flags are read on every call, so a test can change them between two Show calls without
    // building the page again.
    bool LoggedIn = false;
    bool FriendsPermission = false;
    std::shared_ptr<vexa::platform::Promise<std::vector<std::string>>> Friends;
    std::map<std::string, std::shared_ptr<PicturePromise>> Pictures;
    std::shared_ptr<PicturePromise> Own;

private:
    ConnectedSignal _connected;
    DisconnectedSignal _disconnected;
};

// Keeps what was shared and reports success before Share returns, so a test can check right after
// the tap.
class RecordingShareSheet final : public vexa::platform::IShareSheet
{
public:
    void Share(const vexa::platform::ShareContent& content,
               std::function<void(vexa::platform::ShareResult)> onCompleted) override
    {
        Shared.push_back(content);
        // The callback may be empty, and calling an empty std::function throws.
        if (onCompleted) onCompleted(vexa::platform::ShareResult::Shared);
    }
    std::vector<vexa::platform::ShareContent> Shared;
};

// Builds one entry of the friend list answer. A teamId of 0 means no team and leaves the nested
// team as constructed, while Friend(7, "Ann", "ha", 900) gives team 900 called "Team Ann". The
// trophies are fixed at 1234, which a row is expected to show as "1,234".
std::shared_ptr<ResultFriendListEntryEntity> Friend(std::uint32_t id, const std::string& name,
                                                    const std::string& hash, std::uint32_t teamId = 0)
{
    auto entry = std::make_shared<ResultFriendListEntryEntity>();
    entry->user->id = id;
    entry->user->name = name;
    // The team number is held on the user and again on the team, and both get the same value so
    // that they can't disagree.
    entry->user->team_id = teamId;
    entry->facebook_client_id = hash;
    entry->trophies = 1234;
    if (teamId != 0)
    {
        entry->team->id = teamId;
        entry->team->name = "Team " + name;
    }
    return entry;
}

// The entities, the share sheet and the scripted network are created with the fixture, so SetUp
// hands over the same objects that the tests later change or inspect.
class FriendsTest : public TeamFixture
{
protected:
    // Order matters here: the stores and extendTeam are filled before StartTeam, and the signals
    // are fetched from the home context after it.
    void SetUp() override
    {
        // This is the player the tests treat as their own: they expect number 42, called Tester.
        AddUser(0);
        status->id = 1;
        status->races_active = true;
        status->facebook_active = true;
        account->AddOrUpdate(status);
        accounting->id = 1;
        account->AddOrUpdate(accounting);
        userConfig->id = 1;
        account->AddOrUpdate(userConfig);
        general->id = 1;
        // With a minimum of 3 the search term "ab" is refused and "abc" goes through.
        general->min_display_name_length = 3;
        general->max_display_name_length = 5;
        gameData->AddOrUpdate(general);
        urls->id = 1;
        gameData->AddOrUpdate(urls);
        // The fakes are bound by value, so the injected services are the very objects the test
        // inspects. The signals are singletons, so a dispatch from the test reaches listeners on
        // the same instance.
        extendTeam = [this](vexa::platform::Injector& injector) {
            injector.Bind<IFacebookService>().ToValue(facebook).CrossContext();
            injector.Bind<vexa::platform::IShareSheet>().ToValue(share).CrossContext();
            injector.Bind<AccountingNotificationSignal>().ToSingleton().CrossContext();
            injector.Bind<ServerStatusNotificationSignal>().ToSingleton().CrossContext();
            injector.Bind<ConnectToFacebookSignal>().ToSingleton().CrossContext();
        };
        // A fatal assertion leaves only the function it stands in. This wrapper also ends SetUp,
        // before Home() is used on a start that failed.
        ASSERT_NO_FATAL_FAILURE(StartTeam());
        // The three listeners write a word each to the journal, so a test can tell from the words
        // alone which request a tap sent.
        connections.push_back(Home().Get<shell::AcceptFriendlyRaceRequestSignal>()->AddListener(
            [] { Journal::Add("accept"); }));
        connections.push_back(Home().Get<shell::DeclineFriendlyRaceRequestSignal>()->AddListener(
            [] { Journal::Add("decline"); }));
        connections.push_back(Home().Get<shell::CancelFriendlyRaceRequestSignal>()->AddListener(
            [] { Journal::Add("cancel"); }));
    }

    // Has to run before Deliver, Names or Header, which all go through the page pointer set here.
    FriendsView& Open()
    {
        FriendsView& view = BuildPage<FriendsView>(&team::TeamScenes::BuildFriends);
        page = &view;
        return view;
    }
    // Shows the page, which asks for the list, and answers the call with `entries`.
    void Deliver(const std::vector<std::shared_ptr<ResultFriendListEntryEntity>>& entries)
    {
        // Show is what sends the request. This works with the social network logged out, as it is
        // by default; with login and permission both set, the list call would first wait for the
        // friends promise.
        page->Show();
        EntityList payload;
        for (const auto& entry : entries) payload.push_back(entry);
        // Without a call, size() - 1 would wrap round to a huge unsigned index.
        ASSERT_FALSE(remote->Calls.empty());
        remote->Complete(remote->Calls.size() - 1, payload);
    }
    // Gives the names in the order shown, as raw text, so any markup in a name is still part of
    // the string.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (team::FriendListItem* row : page->ShownRows())
            names.push_back(row->Parts().TxtUsername->GetText());
        return names;
    }
    const std::string& Header() const { return page->Parts().TxtOnline->GetText(); }

    std::shared_ptr<ScriptedFacebook> facebook = std::make_shared<ScriptedFacebook>();
    std::shared_ptr<RecordingShareSheet> share = std::make_shared<RecordingShareSheet>();
    std::shared_ptr<ZentravoxEntity> status = std::make_shared<ZentravoxEntity>();
    std::shared_ptr<AccountingEntity> accounting = std::make_shared<AccountingEntity>();
    std::shared_ptr<UserConfigEntity> userConfig = std::make_shared<UserConfigEntity>();
    std::shared_ptr<GeneralConfigEntity> general = std::make_shared<GeneralConfigEntity>();
    std::shared_ptr<UrlConfigEntity> urls = std::make_shared<UrlConfigEntity>();
    // Not owned, and null until Open has run.
    FriendsView* page = nullptr;
};

// Each round sets the login state, shows the page, settles the friends promise if there is one and
// compares the parameters sent. A refused friends request must send the same null as a logged-out
// player, not an empty list.
TEST_F(FriendsTest, TheListIsAskedForWithTheFriendsHashesOnlyWhenTheyCanBeRead)
{
    struct Case
    {
        std::string name;
        bool loggedIn;
        bool permission;
        // Settles the friends promise, when one was asked for.
        std::function<void(vexa::platform::Promise<std::vector<std::string>>&)> settle;
        std::string parameters;
    };
    // A null settle marks a round in which the call has to leave straight from Show.
    const std::vector<Case> cases{
        {"logged out", false, false, nullptr, R"({"facebook_ids":null})"},
        {"no friends permission", true, false, nullptr, R"({"facebook_ids":null})"},
        {"friends read", true, true,
         [](auto& promise) {
             promise.Resolve({"h1", "h2"});
         },
         R"({"facebook_ids":["h1","h2"]})"},
        {"friends refused: asked as logged out, not waiting for ever", true, true,
         [](auto& promise) { promise.Reject("graph error"); }, R"({"facebook_ids":null})"},
    };
    // One page serves all rounds, so calls pile up and each round has to measure from its own
    // starting count.
    Open();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        facebook->LoggedIn = c.loggedIn;
        facebook->FriendsPermission = c.permission;
        // Without this reset the null check below could pass on the promise of an earlier round.
        facebook->Friends = nullptr;
        // Serves as the old count and as the index of the next call: with 2 calls on record the
        // new one has index 2 and the count becomes 3.
        const std::size_t before = remote->Calls.size();
        page->Show();
        if (c.settle)
        {
            ASSERT_NE(facebook->Friends, nullptr);
            EXPECT_EQ(remote->Calls.size(), before) << "nothing goes out before the hashes";
            c.settle(*facebook->Friends);
        }
        // Fatal on purpose, because the lines below read the last call and complete it by index.
        ASSERT_EQ(remote->Calls.size(), before + 1);
        EXPECT_EQ(remote->Calls.back().Path, "/account/getFriendList");
        EXPECT_EQ(remote->Calls.back().Parameters.dump(), c.parameters);
        // The call is answered and the page hidden so that the next round starts with nothing
        // pending and its Show is a real opening.
        remote->Complete(before);
        page->Hide();
    }
}

// The first delivery fills three rows and the second only one, which shows both how a row is bound
// and what becomes of the rows left over.
TEST_F(FriendsTest, RowsArePooledTheOwnIsHighlightedAndTheHeaderCountsTheShownRows)
{
    Open();
    // The three entries differ on purpose: the player's own, one with a team and a picture hash,
    // and one with neither. The tags in Ann's name show whether markup gets interpreted.
    ASSERT_NO_FATAL_FAILURE(
        Deliver({Friend(42, "Tester", ""), Friend(7, "<b>Ann</b>", "ha", 900), Friend(8, "Bob", "")}));
    EXPECT_EQ(Names(), (std::vector<std::string>{"Tester", "<b>Ann</b>", "Bob"}));
    const std::vector<team::FriendListItem*> rows = page->ShownRows();
    EXPECT_EQ(rows[0]->Parts().ImgBg->GetColor(), ColorConstants::BlueOwnEntry);
    EXPECT_EQ(rows[1]->Parts().ImgBg->GetColor(), ColorConstants::DarkBlueTransparent);
    EXPECT_EQ(rows[1]->Parts().TxtUsername->VisibleText(), "<b>Ann</b>") << "a name shows as typed";
    EXPECT_EQ(rows[1]->Parts().TxtTeamName->GetText(), "Team <b>Ann</b>");
    EXPECT_TRUE(rows[2]->HasNoTeam());
    EXPECT_EQ(rows[2]->Parts().TxtTeamName->GetText(), Translator::GetTranslation().label_no_team);
    EXPECT_EQ(rows[0]->Parts().TxtPoints->GetText(), "1,234");
    EXPECT_EQ(facebook->Own, nullptr) << "the own entry has no hash: no picture asked for";
    EXPECT_EQ(facebook->Pictures.count("ha"), 1u);
    const float height = rows[1]->RectTransform()->Height();
    // Rows run downwards, so y is negative: the first row is at 0 and the second lies one row
    // height plus one gap below it.
    EXPECT_EQ(rows[1]->RectTransform()->AnchoredPosition().y, -(height + FriendsView::GapY));
    // No entry is marked online, hence "0". The total of 3 includes the player's own row.
    EXPECT_EQ(Header(), Translator::Format(Translator::GetTranslation().label_friends_online, "0", "3"));

    // The pointers in rows are still used after this delivery, which works only because the page
    // keeps its row objects instead of destroying them.
    ASSERT_NO_FATAL_FAILURE(Deliver({Friend(9, "Cy", "")}));
    EXPECT_EQ(Names(), (std::vector<std::string>{"Cy"}));
    EXPECT_EQ(page->ShownRows()[0], rows[0]) << "the first row is reused";
    EXPECT_FALSE(rows[1]->GetGameObject().ActiveSelf());
    // Being inactive is not enough: the surplus row must also hang under another parent than the
    // scroll content.
    EXPECT_NE(rows[1]->GetGameObject().Parent(), &page->Parts().ScrollRect->Content()->GetGameObject())
        << "a surplus row leaves the list";
    EXPECT_EQ(Header(), Translator::Format(Translator::GetTranslation().label_friends_online, "0", "1"));
}

// The same row object is bound to Ann, then Bob, then Ann again, while the picture of the first
// binding arrives late.
TEST_F(FriendsTest, ARowBoundAgainDropsItsEarlierFriendsPictureAndLogo)
{
    Open();
    ASSERT_NO_FATAL_FAILURE(Deliver({Friend(7, "Ann", "ha", 900)}));
    team::FriendListItem* row = page->ShownRows().at(0);
    // Kept apart from the map, because the second delivery of Ann below puts a new promise under
    // "ha".
    const auto annPicture = facebook->Pictures.at("ha");
    ASSERT_NO_FATAL_FAILURE(Deliver({Friend(8, "Bob", "")}));
    // The row belongs to Bob by now, and Bob has no hash, so the portrait must stay empty.
    annPicture->Resolve(Sprite{"ann", {}});
    EXPECT_FALSE(row->Parts().ImgPortrait->GetSprite().has_value()) << "Ann's late picture lands on Bob";
    EXPECT_TRUE(row->HasNoTeam());

    // The counter-check: ignoring old pictures must not stop the row from taking the one requested
    // for its current friend. This time Ann comes without a team.
    ASSERT_NO_FATAL_FAILURE(Deliver({Friend(7, "Ann", "ha")}));
    facebook->Pictures.at("ha")->Resolve(Sprite{"ann", {}});
    ASSERT_TRUE(row->Parts().ImgPortrait->GetSprite().has_value());
    EXPECT_EQ(row->Parts().ImgPortrait->GetSprite()->Name, "ann");
}

// A challenger id other than 0 means a challenge received, a challenged id other than 0 one sent
// by the player, and two zeros mean no challenge, so the panel is hidden.
TEST_F(FriendsTest, TheChallengePanelFollowsTheUserConfig)
{
    struct Case
    {
        std::string name;
        std::uint32_t challenger;
        std::uint32_t challenged;
        std::string mode;
        bool shown;
        bool acceptShown;
        // Cancel stands beside Accept when both show and moves to x 0 when it is alone.
        float cancelX;
        std::string cancelLabel;
        std::string tap;
    };
    const LanguageAsset& texts = Translator::GetTranslation();
    const std::vector<Case> cases{
        {"received, destruction", 7, 0, "destruction", true, true, FriendsView::CancelBesideAcceptX,
         texts.label_decline, "decline"},
        {"sent, race", 0, 8, "race", true, false, 0.0f, Translator::ToUpper(texts.label_cancel), "cancel"},
        {"none", 0, 0, "", false, false, 0.0f, "", ""},
    };
    Open();
    // The panel needs no friends; the empty answer just settles the list request made by Show.
    ASSERT_NO_FATAL_FAILURE(Deliver({}));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new entity with the same id takes the place of the stored one, and the signal carries
        // that same object, so store and notification agree whichever the page reads.
        auto row = std::make_shared<UserConfigEntity>();
        row->id = 1;
        row->challenger_user->id = c.challenger;
        row->challenger_user->name = "<i>Ann</i>";
        row->challenged_user->id = c.challenged;
        row->challenged_user->name = "Bob";
        row->challenged_race_mode = c.mode;
        account->AddOrUpdate(row);
        Root().Get<UserConfigNotificationSignal>()->Dispatch(row);
        EXPECT_EQ(page->Parts().ContChallengeInfo->Alpha(), c.shown ? 1.0f : 0.0f);
        // A hidden panel is checked by its alpha alone, so the label, position and tap of the last
        // case are not compared.
        if (!c.shown) continue;
        EXPECT_EQ(page->AcceptButton()->GetGameObject().ActiveSelf(), c.acceptShown);
        EXPECT_EQ(page->CancelButton()->GetGameObject().GetTransform().LocalPosition().x, c.cancelX);
        EXPECT_EQ(page->Parts().TxtCancel->GetText(), c.cancelLabel);
        const std::string modeText =
            c.mode == "destruction" ? texts.label_game_mode_destruction : texts.label_game_mode_race;
        EXPECT_EQ(
            page->Parts().TxtChallengeInfo->GetText(),
            c.challenger != 0
                ? Translator::Format(texts.text_friendly_challenge, "<i>Ann</i>") + " (" + modeText + ")"
                : Translator::Format(texts.text_friendly_challenge_by_you, "Bob") + " (" + modeText + ")");
        // The name "<i>Ann</i>" is expected in the text with its tags, and with rich text off they
        // show as typed.
        EXPECT_FALSE(page->Parts().TxtChallengeInfo->RichText());
        // The journal is shared, so it is emptied to leave only the word written by this tap.
        Journal::Lines.clear();
        Tap(page->CancelButton());
        EXPECT_EQ(Journal::Lines,
                  c.tap.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.tap});
    }
}

// The same button is tapped with races on and then off. With races on the request goes out and no
// dialog opens; with races off it is the reverse.
TEST_F(FriendsTest, AcceptingWhileRacesAreOffShowsWhyAndSendsNothing)
{
    Open();
    ASSERT_NO_FATAL_FAILURE(Deliver({}));
    // A challenger makes this a received challenge, the kind that shows the Accept button.
    userConfig->challenger_user->id = 7;
    Root().Get<UserConfigNotificationSignal>()->Dispatch(userConfig);
    for (const bool racesActive : {true, false})
    {
        SCOPED_TRACE(racesActive);
        // Changed in place with no notification, so the tap itself has to look at the current
        // status.
        status->races_active = racesActive;
        Journal::Lines.clear();
        const std::size_t dialogsBefore = teamDialogs->Requests.size();
        Tap(page->AcceptButton());
        EXPECT_EQ(Journal::Contains("accept"), racesActive);
        EXPECT_EQ(teamDialogs->Requests.size(), dialogsBefore + (racesActive ? 0u : 1u));
    }
    // Only the second round asked for a dialog, so this is the one that tells the player why
    // nothing was sent.
    ASSERT_NE(teamDialogs->Last(Scenes::ConfirmationDialog), nullptr);
}

// Moves the account from unlinked to linked and back, then switches the feature off, checking the
// connect button after each step.
TEST_F(FriendsTest, TheConnectButtonShowsWhileTheFeatureIsOnAndTheAccountUnlinked)
{
    Open();
    // Reads the button afresh on every call, since its state changes several times in this test.
    const auto connectShown = [this] {
        return page->Parts().BtnConnectToFacebook->GetGameObject().ActiveSelf();
    };
    EXPECT_TRUE(connectShown());
    ASSERT_NO_FATAL_FAILURE(Deliver({Friend(7, "Ann", "")}));

    // A copy, so accounting itself stays unlinked and can be copied again for the unlinked state
    // below.
    auto linked = std::make_shared<AccountingEntity>(*accounting);
    linked->v_facebook = true;
    account->AddOrUpdate(linked);
    // Also the index of the call that linking is about to trigger.
    const std::size_t calls = remote->Calls.size();
    Root().Get<AccountingNotificationSignal>()->Dispatch(linked);
    EXPECT_FALSE(connectShown());
    EXPECT_EQ(remote->Calls.size(), calls + 1) << "linking while the page shows fetches at once";
    remote->Complete(calls);

    auto unlinked = std::make_shared<AccountingEntity>(*accounting);
    account->AddOrUpdate(unlinked);
    Root().Get<AccountingNotificationSignal>()->Dispatch(unlinked);
    EXPECT_TRUE(connectShown());
    EXPECT_TRUE(page->ShownRows().empty()) << "unlinking hides the rows";

    // The account is unlinked at this point, so only the feature switch can be what hides the
    // button.
    auto off = std::make_shared<ZentravoxEntity>(*status);
    off->facebook_active = false;
    Root().Get<ServerStatusNotificationSignal>()->Dispatch(off);
    EXPECT_FALSE(connectShown());
}

// The link is passed on only when it is a web address. The file address and the empty one still
// lead to a share, with its text but no link.
TEST_F(FriendsTest, TheInviteSharesTheNameAndOnlyAWebAddressAsItsLink)
{
    Open();
    ASSERT_NO_FATAL_FAILURE(Deliver({}));
    struct Case
    {
        std::string invite;
        std::string link;
    };
    for (const Case& c : std::vector<Case>{{"https://example.org/invite", "https://example.org/invite"},
                                           {"file:///data/secret", ""},
                                           {"", ""}})
    {
        SCOPED_TRACE(c.invite);
        // Set after the page is open and without a signal, so the address has to be read at the
        // moment of the tap.
        urls->invite = c.invite;
        Tap(page->Parts().BtnInvite.Get());
        ASSERT_FALSE(share->Shared.empty());
        // Earlier rounds stay in the list, so the newest share is the one to compare.
        EXPECT_EQ(share->Shared.back().Link, c.link);
        EXPECT_EQ(share->Shared.back().Text,
                  Translator::Format(Translator::GetTranslation().text_share_invite, "Tester"));
    }
}

TEST_F(FriendsTest, ARowTapOpensThePlayerMenuForThatFriendAndSearchOpensThePlayerSearch)
{
    Open();
    ASSERT_NO_FATAL_FAILURE(Deliver({Friend(7, "Ann", ""), Friend(8, "Bob", "")}));
    Tap(page->Parts().BtnSearch.Get());
    ASSERT_NE(teamDialogs->Last(Scenes::SearchUserDialog), nullptr);
    vexa::platform::PointerEventData data;
    // Bob's row is the second one, so a menu that always took the first friend would be caught by
    // the id 8 below.
    page->ShownRows().at(1)->OnPointerClick(data);
    ASSERT_FALSE(popups->Requests.empty());
    EXPECT_EQ(popups->Requests.back().SceneId, Scenes::UserContextMenuPopup);
    // Compares addresses: the menu has to be attached to the tapped row itself, not to one that
    // looks the same.
    EXPECT_EQ(popups->Requests.back().ContextElement, &page->ShownRows().at(1)->GetGameObject());
    // The cast throws if the popup was given data of another type, and that fails the test too.
    const auto vo = std::any_cast<shell::UserContextMenuVo>(popups->Requests.back().Data);
    EXPECT_EQ(vo.Context, shell::ScreenContext::Friends);
    EXPECT_EQ(vo.User->id, 8u);
}

// The player search (dialog 38).
class SearchUserTest : public FriendsTest
{
protected:
    // Builds only the dialog. The friends page pointer stays null, so Deliver and Names are not
    // for use in these tests.
    SearchUserDialog& OpenSearch()
    {
        SearchUserDialog& view =
            BuildModal<SearchUserDialog>(Scenes::SearchUserDialog, &team::TeamScenes::BuildSearchUserDialog);
        dialog = &view;
        return view;
    }
    void Type(const std::string& text) { dialog->Parts().InputSearch->SetText(text); }
    // Answers the newest call, so a search must have been sent before. An empty list stands for a
    // search without hits.
    void Found(const std::vector<std::shared_ptr<ResultUserSearchEntity>>& hits)
    {
        EntityList payload;
        for (const auto& hit : hits) payload.push_back(hit);
        remote->Complete(remote->Calls.size() - 1, payload);
    }
    // Without a team the nested team is left as constructed, which the row must show as no team.
    // The 5000 trophies are expected as "5,000".
    static std::shared_ptr<ResultUserSearchEntity> Hit(std::uint32_t id, const std::string& name, bool team)
    {
        auto hit = std::make_shared<ResultUserSearchEntity>();
        hit->user->id = id;
        hit->user->name = name;
        hit->trophies->trophies = 5000;
        if (team)
        {
            hit->team->id = 900;
            hit->team->name = "Rockets";
        }
        return hit;
    }

    SearchUserDialog* dialog = nullptr;
};

// Two routes lead to a search, the button and the submit key, and both have to respect the minimum
// length.
TEST_F(SearchUserTest, ATermNeedsTheMinimumLengthForTheButtonAndTheSubmitKey)
{
    OpenSearch();
    for (const std::string& term : {std::string("ab"), std::string("abc")})
    {
        SCOPED_TRACE(term);
        // The 3 matches the minimum set in SetUp. size() counts bytes, which equals the number of
        // letters for these plain terms.
        const bool long_enough = term.size() >= 3;
        Type(term);
        EXPECT_EQ(dialog->Parts().BtnSearch->Interactable(), long_enough);
        const std::size_t before = remote->Calls.size();
        // Raised directly, because a disabled button doesn't stop the submit key.
        dialog->Parts().InputSearch->OnSubmit.Invoke(term);
        ASSERT_EQ(remote->Calls.size(), before + (long_enough ? 1u : 0u));
        if (long_enough) remote->Complete(before);
    }
    // Covers the whole test: one search was sent, so "ab" never left by either route.
    EXPECT_EQ(ParametersOf("/account/searchUser"), std::vector<std::string>{R"({"search_user_term":"abc"})"});
}

TEST_F(SearchUserTest, TheTermGoesAsTypedCutToTheLongestDisplayName)
{
    struct Case
    {
        std::string term;
        int maxLength;
        std::string sent;
    };
    // The limit counts letters, not bytes. In UTF-8 the first five letters of the second term take
    // 10 bytes, and a cut after 5 bytes would split the third letter. Blanks at the ends are kept,
    // and a limit of 0 means no cut.
    for (const Case& c : std::vector<Case>{{"abcdefg", 5, "abcde"},
                                           {"äöüßéx", 5, "äöüßé"},
                                           {" a b ", 5, " a b "},
                                           {"abcdefg", 0, "abcdefg"}})
    {
        SCOPED_TRACE(c.term);
        EXPECT_EQ(team::SearchUserDialogMediator::ClippedTerm(c.term, c.maxLength), c.sent);
    }
}

// Runs two searches in one dialog, first without hits and then with two, and then taps both rows.
TEST_F(SearchUserTest, HitsBecomeRowsAndATapOpensTheOwnOrTheOtherProfile)
{
    OpenSearch();
    Type("abc");
    Tap(dialog->Parts().BtnSearch.Get());
    ASSERT_NO_FATAL_FAILURE(Found({}));
    EXPECT_TRUE(dialog->Parts().TxtEmptyResult->Enabled());
    Type("abcd");
    EXPECT_FALSE(dialog->Parts().TxtEmptyResult->Enabled()) << "typing hides the empty-result text";

    Tap(dialog->Parts().BtnSearch.Get());
    ASSERT_NO_FATAL_FAILURE(Found({Hit(42, "Tester", true), Hit(7, "<b>Ann</b>", false)}));
    ASSERT_EQ(dialog->Rows().size(), 2u);
    team::UserSearchItemView& first = *dialog->Rows()[0].Get();
    team::UserSearchItemView& second = *dialog->Rows()[1].Get();
    // Rows are placed as on the friends page: the first at 0, the next one height plus one gap
    // below.
    const float height = second.RectTransform()->Height();
    EXPECT_EQ(first.RectTransform()->AnchoredPosition().y, 0.0f);
    EXPECT_EQ(second.RectTransform()->AnchoredPosition().y, -(height + SearchUserDialog::GapY));
    EXPECT_EQ(first.Parts().TxtTeamName->GetText(), "Rockets");
    EXPECT_EQ(first.Parts().TxtPoints->GetText(), "5,000");
    EXPECT_TRUE(second.HasNoTeam());
    EXPECT_EQ(second.Parts().TxtTeamName->GetText(), Translator::GetTranslation().label_no_team);
    EXPECT_EQ(second.Parts().TxtUsername->VisibleText(), "<b>Ann</b>");

    vexa::platform::PointerEventData data;
    // Number 42 is the player, so this tap opens the own profile; the second row is somebody else
    // and opens the general one.
    first.OnPointerClick(data);
    ASSERT_NE(teamDialogs->Last(Scenes::OwnUserProfileDialog), nullptr);
    second.OnPointerClick(data);
    ASSERT_NE(teamDialogs->Last(Scenes::UserProfileDialog), nullptr);
    // The dialog receives the bare user number, and the cast needs exactly this unsigned type.
    EXPECT_EQ(std::any_cast<std::uint32_t>(teamDialogs->Last(Scenes::UserProfileDialog)->Data), 7u);
}

}  // namespace
}  // namespace vexa::game::home::testing
