/*
 * Gives each scene one number and offers it in three parallel forms: a scoped enumeration for
 * typed code, plain integer constants for code that works with raw ids, and a table of names
 * indexed by the id. NameOf is the way from a number to its text, and it answers an unknown number
 * with an empty text. The three lists are written out separately and nothing here checks them
 * against each other, so a change to one has to be made in all of them at the same position.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vexa::game
{

// The build index of every scene: the currency of context switching and of every modal.
enum class ScenesEnum : std::int32_t
{
    // The numbers start at 0 and run to 107 without a gap or a repeat. That is what lets an id
    // serve directly as an index into Scenes::Names. Inserting a scene in the middle would move
    // every later number, and with it every later constant and name. Main is also the value that a
    // zero-initialised ScenesEnum holds, so a zero cannot stand for "no scene".
    Main = 0,
    Home = 1,
    Login = 2,
    Maintenance = 3,
    Race = 4,
    ShopScreen = 5,
    CollectionScreen = 6,
    // MainScreen (7) is a different scene from Main (0), just as HomeView (10) differs from Home
    // (1) and RaceView (104) from Race (4). The short names are easy to swap, and the compiler
    // accepts either.
    MainScreen = 7,
    GarageScreen = 8,
    TeamScreen = 9,
    HomeView = 10,
    RematchView = 11,
    // From here to 19 the ids come in pairs: an even id for the _QZ scene and the next odd one for
    // its _QZ_R counterpart. Metro_QZ is 14 and Metro_QZ_R is 15, for example. Code that relies on
    // this pairing needs both members kept side by side.
    DustValley_QZ = 12,
    DustValley_QZ_R = 13,
    Metro_QZ = 14,
    Metro_QZ_R = 15,
    NewPort_QZ = 16,
    NewPort_QZ_R = 17,
    Runway77_QZ = 18,
    Runway77_QZ_R = 19,
    // Most ids from here to 55 end in Dialog, but the suffix does not mark out a clean range: an
    // overlay sits at 37 and a further dialog at 67. Deciding what kind of scene an id is by
    // comparing it with the first and last dialog would therefore get those two wrong.
    BoosterShopOfferPurchaseDialog = 20,
    BuyWithAntimatterConfirmationDialog = 21,
    CarCardInfoDialog = 22,
    ChangeDisplayNameDialog = 23,
    CollectionCardRequestDialog = 24,
    CollectionCardInfoDialog = 25,
    ConfirmationDialog = 26,
    ChallengeDialog = 27,
    ChallengeDefaultConfirmationDialog = 28,
    CreditOfferPurchaseDialog = 29,
    DailyShopOfferPurchaseDialog = 30,
    EditTeamProfileDialog = 31,
    InsufficientAntimatterDialog = 32,
    InsufficientCreditsDialog = 33,
    OwnUserProfileDialog = 34,
    QuestDialog = 35,
    RaceRewardLimitationsInfoDialog = 36,
    // The one overlay within the run of dialogs; the other overlays start at 56.
    RewardCardOverlay = 37,
    SearchUserDialog = 38,
    SeasonRewardDialog = 39,
    SeasonStartInfoDialog = 40,
    SettingsDialog = 41,
    SpecialOfferInfoDialog = 42,
    StartUpNewsDialog = 43,
    TeamLogoChooserDialog = 44,
    TeamProfileDialog = 45,
    ToolboxContentInfoDialog = 46,
    ToolboxOfferPurchaseDialog = 47,
    TrainingTrackSelectorDialog = 48,
    UserProfileDialog = 49,
    TeamToolboxInfoDialog = 50,
    LeaderBoardDialog = 51,
    AdsaleConfirmationDialog = 52,
    BoosterShopOfferInfoDialog = 53,
    TeamDetailedMemberListDialog = 54,
    ChoseFriendlyRaceTypeDialog = 55,
    // The ids 56 to 66 are all overlays. CollectionCardLevelUpOverlay (56),
    // CarCollectionCardLevelUpOverlay (65) and CollectionCardBuyLevelUpPopup (68) are three
    // separate scenes with nearly the same name.
    CollectionCardLevelUpOverlay = 56,
    ChallengeOverlay = 57,
    LoserRaceResultOverlay = 58,
    MatchmakingOverlay = 59,
    RewardLevelUpOverlay = 60,
    ToolboxRewardsOverlay = 61,
    FriendlyRaceResultOverlay = 62,
    WinnerRaceResultOverlay = 63,
    LeagueSummaryOverlay = 64,
    CarCollectionCardLevelUpOverlay = 65,
    VersusOverlay = 66,
    ChooseRegionOrLanguageDialog = 67,
    // The ids 68 to 77 are all popups; one more popup stands apart at 107, the end of the list.
    CollectionCardBuyLevelUpPopup = 68,
    AntimatterInfoPopup = 69,
    ExperienceInfoPopup = 70,
    ColorChooserPopup = 71,
    CreditsInfoPopup = 72,
    OpenToolboxPopup = 73,
    UnlockToolboxPopup = 74,
    UserContextMenuPopup = 75,
    SubrewardPopup = 76,
    CarCustomizationChooserPopup = 77,
    // The tutorial scenes fill 78 to 103 without a break, 26 ids in all. Within them the three
    // tutorial races hold 81 to 83, 84 to 86 and 87 to 91, so the third has five steps where the
    // others have three. A step's id is thus its race's first id plus the step number less one:
    // step four of race three is 87 + 3 = 90.
    TutorialHomeStepTwoOverlay = 78,
    TutorialHomeStepUpgradesOverlay = 79,
    TutorialHomeStepLoadoutOverlay = 80,
    TutorialRaceOneStepOneOverlay = 81,
    TutorialRaceOneStepTwoOverlay = 82,
    TutorialRaceOneStepThreeOverlay = 83,
    TutorialRaceTwoStepOneOverlay = 84,
    TutorialRaceTwoStepTwoOverlay = 85,
    TutorialRaceTwoStepThreeOverlay = 86,
    TutorialRaceThreeStepOneOverlay = 87,
    TutorialRaceThreeStepTwoOverlay = 88,
    TutorialRaceThreeStepThreeOverlay = 89,
    TutorialRaceThreeStepFourOverlay = 90,
    TutorialRaceThreeStepFiveOverlay = 91,
    TutorialChangeDisplayNameOverlay = 92,
    TutorialCompleteOverlay = 93,
    TutorialSocialOverlay = 94,
    TutorialGarageOverlay = 95,
    TutorialPerksOverlay = 96,
    TutorialSignalHornOverlay = 97,
    // The six quest tutorial scenes from here to 103 carry no Overlay suffix, so a search by that
    // suffix misses them.
    TutorialQuestOnboardingOpensQuestSystem = 98,
    TutorialQuestOnboardingAfterFirstRaceLose = 99,
    TutorialQuestOnboardingAfterFirstRaceWon = 100,
    TutorialQuestOnboardingAfterWonRace = 101,
    // This member and the next are spelled with OnBoarding, the four before them with Onboarding.
    // The spelling is part of the name that NameOf returns, so a comparison that minds letter case
    // has to follow it exactly.
    TutorialQuestOnBoardingTrophiesReached = 102,
    TutorialQuestOnBoardingReachedLeague2 = 103,
    RaceView = 104,
    RaceDebugView = 105,
    PlayerLevelUpOverlay = 106,
    // The highest id. A new scene added after it takes 108 and also needs a constant in Scenes, a
    // text at the end of Names and an array size of 109.
    LeagueProgressionPopup = 107,
};

// The same ids as plain integers, with each scene's name.
struct Scenes
{
    // ScenesEnum is a scoped enumeration and does not convert to an integer by itself, so these
    // constants spare integer code a cast. The price is type checking: a std::int32_t parameter
    // takes any number, including one that is no scene. Being static constexpr members they are
    // implicitly inline, so the header can be included in many places without a separate
    // definition.
    static constexpr std::int32_t Main = 0;
    static constexpr std::int32_t Home = 1;
    static constexpr std::int32_t Login = 2;
    static constexpr std::int32_t Maintenance = 3;
    static constexpr std::int32_t Race = 4;
    static constexpr std::int32_t ShopScreen = 5;
    static constexpr std::int32_t CollectionScreen = 6;
    static constexpr std::int32_t MainScreen = 7;
    static constexpr std::int32_t GarageScreen = 8;
    static constexpr std::int32_t TeamScreen = 9;
    static constexpr std::int32_t HomeView = 10;
    static constexpr std::int32_t RematchView = 11;
    static constexpr std::int32_t DustValley_QZ = 12;
    static constexpr std::int32_t DustValley_QZ_R = 13;
    static constexpr std::int32_t Metro_QZ = 14;
    static constexpr std::int32_t Metro_QZ_R = 15;
    static constexpr std::int32_t NewPort_QZ = 16;
    static constexpr std::int32_t NewPort_QZ_R = 17;
    static constexpr std::int32_t Runway77_QZ = 18;
    static constexpr std::int32_t Runway77_QZ_R = 19;
    static constexpr std::int32_t BoosterShopOfferPurchaseDialog = 20;
    static constexpr std::int32_t BuyWithAntimatterConfirmationDialog = 21;
    static constexpr std::int32_t CarCardInfoDialog = 22;
    static constexpr std::int32_t ChangeDisplayNameDialog = 23;
    static constexpr std::int32_t CollectionCardRequestDialog = 24;
    static constexpr std::int32_t CollectionCardInfoDialog = 25;
    // The same scene can be followed through all three lists: ScenesEnum::ConfirmationDialog is
    // 26, this constant is 26, and the text at index 26 of Names is "ConfirmationDialog".
    static constexpr std::int32_t ConfirmationDialog = 26;
    static constexpr std::int32_t ChallengeDialog = 27;
    static constexpr std::int32_t ChallengeDefaultConfirmationDialog = 28;
    static constexpr std::int32_t CreditOfferPurchaseDialog = 29;
    static constexpr std::int32_t DailyShopOfferPurchaseDialog = 30;
    static constexpr std::int32_t EditTeamProfileDialog = 31;
    static constexpr std::int32_t InsufficientAntimatterDialog = 32;
    static constexpr std::int32_t InsufficientCreditsDialog = 33;
    static constexpr std::int32_t OwnUserProfileDialog = 34;
    static constexpr std::int32_t QuestDialog = 35;
    static constexpr std::int32_t RaceRewardLimitationsInfoDialog = 36;
    static constexpr std::int32_t RewardCardOverlay = 37;
    static constexpr std::int32_t SearchUserDialog = 38;
    static constexpr std::int32_t SeasonRewardDialog = 39;
    static constexpr std::int32_t SeasonStartInfoDialog = 40;
    static constexpr std::int32_t SettingsDialog = 41;
    static constexpr std::int32_t SpecialOfferInfoDialog = 42;
    static constexpr std::int32_t StartUpNewsDialog = 43;
    static constexpr std::int32_t TeamLogoChooserDialog = 44;
    static constexpr std::int32_t TeamProfileDialog = 45;
    static constexpr std::int32_t ToolboxContentInfoDialog = 46;
    static constexpr std::int32_t ToolboxOfferPurchaseDialog = 47;
    static constexpr std::int32_t TrainingTrackSelectorDialog = 48;
    static constexpr std::int32_t UserProfileDialog = 49;
    static constexpr std::int32_t TeamToolboxInfoDialog = 50;
    static constexpr std::int32_t LeaderBoardDialog = 51;
    static constexpr std::int32_t AdsaleConfirmationDialog = 52;
    static constexpr std::int32_t BoosterShopOfferInfoDialog = 53;
    static constexpr std::int32_t TeamDetailedMemberListDialog = 54;
    static constexpr std::int32_t ChoseFriendlyRaceTypeDialog = 55;
    static constexpr std::int32_t CollectionCardLevelUpOverlay = 56;
    static constexpr std::int32_t ChallengeOverlay = 57;
    static constexpr std::int32_t LoserRaceResultOverlay = 58;
    static constexpr std::int32_t MatchmakingOverlay = 59;
    static constexpr std::int32_t RewardLevelUpOverlay = 60;
    static constexpr std::int32_t ToolboxRewardsOverlay = 61;
    static constexpr std::int32_t FriendlyRaceResultOverlay = 62;
    static constexpr std::int32_t WinnerRaceResultOverlay = 63;
    static constexpr std::int32_t LeagueSummaryOverlay = 64;
    static constexpr std::int32_t CarCollectionCardLevelUpOverlay = 65;
    static constexpr std::int32_t VersusOverlay = 66;
    static constexpr std::int32_t ChooseRegionOrLanguageDialog = 67;
    static constexpr std::int32_t CollectionCardBuyLevelUpPopup = 68;
    static constexpr std::int32_t AntimatterInfoPopup = 69;
    static constexpr std::int32_t ExperienceInfoPopup = 70;
    static constexpr std::int32_t ColorChooserPopup = 71;
    static constexpr std::int32_t CreditsInfoPopup = 72;
    static constexpr std::int32_t OpenToolboxPopup = 73;
    static constexpr std::int32_t UnlockToolboxPopup = 74;
    static constexpr std::int32_t UserContextMenuPopup = 75;
    static constexpr std::int32_t SubrewardPopup = 76;
    static constexpr std::int32_t CarCustomizationChooserPopup = 77;
    // The tutorial block keeps the numbers it has in the enumeration, 78 to 103; a value changed
    // here alone would still compile and quietly name another scene.
    static constexpr std::int32_t TutorialHomeStepTwoOverlay = 78;
    static constexpr std::int32_t TutorialHomeStepUpgradesOverlay = 79;
    static constexpr std::int32_t TutorialHomeStepLoadoutOverlay = 80;
    static constexpr std::int32_t TutorialRaceOneStepOneOverlay = 81;
    static constexpr std::int32_t TutorialRaceOneStepTwoOverlay = 82;
    static constexpr std::int32_t TutorialRaceOneStepThreeOverlay = 83;
    static constexpr std::int32_t TutorialRaceTwoStepOneOverlay = 84;
    static constexpr std::int32_t TutorialRaceTwoStepTwoOverlay = 85;
    static constexpr std::int32_t TutorialRaceTwoStepThreeOverlay = 86;
    static constexpr std::int32_t TutorialRaceThreeStepOneOverlay = 87;
    static constexpr std::int32_t TutorialRaceThreeStepTwoOverlay = 88;
    static constexpr std::int32_t TutorialRaceThreeStepThreeOverlay = 89;
    static constexpr std::int32_t TutorialRaceThreeStepFourOverlay = 90;
    static constexpr std::int32_t TutorialRaceThreeStepFiveOverlay = 91;
    static constexpr std::int32_t TutorialChangeDisplayNameOverlay = 92;
    static constexpr std::int32_t TutorialCompleteOverlay = 93;
    static constexpr std::int32_t TutorialSocialOverlay = 94;
    static constexpr std::int32_t TutorialGarageOverlay = 95;
    static constexpr std::int32_t TutorialPerksOverlay = 96;
    static constexpr std::int32_t TutorialSignalHornOverlay = 97;
    static constexpr std::int32_t TutorialQuestOnboardingOpensQuestSystem = 98;
    static constexpr std::int32_t TutorialQuestOnboardingAfterFirstRaceLose = 99;
    static constexpr std::int32_t TutorialQuestOnboardingAfterFirstRaceWon = 100;
    static constexpr std::int32_t TutorialQuestOnboardingAfterWonRace = 101;
    static constexpr std::int32_t TutorialQuestOnBoardingTrophiesReached = 102;
    static constexpr std::int32_t TutorialQuestOnBoardingReachedLeague2 = 103;
    static constexpr std::int32_t RaceView = 104;
    static constexpr std::int32_t RaceDebugView = 105;
    static constexpr std::int32_t PlayerLevelUpOverlay = 106;
    // Equal to Names.size() - 1, the last id for which NameOf gives a text.
    static constexpr std::int32_t LeagueProgressionPopup = 107;

    // The position in this list is the id, so the order matters and must not be sorted. The size
    // is spelled out: one text too many does not compile, but one too few does, and leaves an
    // empty view at the end. A text left out of the middle would also shift each later name down
    // by one, so that its id reports the name of the following scene. The views point at string
    // literals, which live as long as the program.
    static constexpr std::array<std::string_view, 108> Names = {
        "Main",
        "Home",
        "Login",
        "Maintenance",
        "Race",
        "ShopScreen",
        "CollectionScreen",
        "MainScreen",
        "GarageScreen",
        "TeamScreen",
        "HomeView",
        "RematchView",
        "DustValley_QZ",
        "DustValley_QZ_R",
        "Metro_QZ",
        "Metro_QZ_R",
        "NewPort_QZ",
        "NewPort_QZ_R",
        "Runway77_QZ",
        "Runway77_QZ_R",
        "BoosterShopOfferPurchaseDialog",
        "BuyWithAntimatterConfirmationDialog",
        "CarCardInfoDialog",
        "ChangeDisplayNameDialog",
        "CollectionCardRequestDialog",
        "CollectionCardInfoDialog",
        "ConfirmationDialog",
        "ChallengeDialog",
        "ChallengeDefaultConfirmationDialog",
        "CreditOfferPurchaseDialog",
        "DailyShopOfferPurchaseDialog",
        "EditTeamProfileDialog",
        "InsufficientAntimatterDialog",
        "InsufficientCreditsDialog",
        "OwnUserProfileDialog",
        "QuestDialog",
        "RaceRewardLimitationsInfoDialog",
        "RewardCardOverlay",
        "SearchUserDialog",
        "SeasonRewardDialog",
        "SeasonStartInfoDialog",
        "SettingsDialog",
        "SpecialOfferInfoDialog",
        "StartUpNewsDialog",
        "TeamLogoChooserDialog",
        "TeamProfileDialog",
        "ToolboxContentInfoDialog",
        "ToolboxOfferPurchaseDialog",
        "TrainingTrackSelectorDialog",
        "UserProfileDialog",
        "TeamToolboxInfoDialog",
        "LeaderBoardDialog",
        "AdsaleConfirmationDialog",
        "BoosterShopOfferInfoDialog",
        "TeamDetailedMemberListDialog",
        "ChoseFriendlyRaceTypeDialog",
        "CollectionCardLevelUpOverlay",
        "ChallengeOverlay",
        "LoserRaceResultOverlay",
        "MatchmakingOverlay",
        "RewardLevelUpOverlay",
        "ToolboxRewardsOverlay",
        "FriendlyRaceResultOverlay",
        "WinnerRaceResultOverlay",
        "LeagueSummaryOverlay",
        "CarCollectionCardLevelUpOverlay",
        "VersusOverlay",
        "ChooseRegionOrLanguageDialog",
        "CollectionCardBuyLevelUpPopup",
        "AntimatterInfoPopup",
        "ExperienceInfoPopup",
        "ColorChooserPopup",
        "CreditsInfoPopup",
        "OpenToolboxPopup",
        "UnlockToolboxPopup",
        "UserContextMenuPopup",
        "SubrewardPopup",
        "CarCustomizationChooserPopup",
        "TutorialHomeStepTwoOverlay",
        "TutorialHomeStepUpgradesOverlay",
        "TutorialHomeStepLoadoutOverlay",
        "TutorialRaceOneStepOneOverlay",
        "TutorialRaceOneStepTwoOverlay",
        "TutorialRaceOneStepThreeOverlay",
        "TutorialRaceTwoStepOneOverlay",
        "TutorialRaceTwoStepTwoOverlay",
        "TutorialRaceTwoStepThreeOverlay",
        "TutorialRaceThreeStepOneOverlay",
        "TutorialRaceThreeStepTwoOverlay",
        "TutorialRaceThreeStepThreeOverlay",
        "TutorialRaceThreeStepFourOverlay",
        "TutorialRaceThreeStepFiveOverlay",
        "TutorialChangeDisplayNameOverlay",
        "TutorialCompleteOverlay",
        "TutorialSocialOverlay",
        "TutorialGarageOverlay",
        "TutorialPerksOverlay",
        "TutorialSignalHornOverlay",
        "TutorialQuestOnboardingOpensQuestSystem",
        "TutorialQuestOnboardingAfterFirstRaceLose",
        "TutorialQuestOnboardingAfterFirstRaceWon",
        "TutorialQuestOnboardingAfterWonRace",
        "TutorialQuestOnBoardingTrophiesReached",
        "TutorialQuestOnBoardingReachedLeague2",
        "RaceView",
        "RaceDebugView",
        "PlayerLevelUpOverlay",
        "LeagueProgressionPopup",
    };

    // The scene's name, or an empty text for an id outside the build.
    static constexpr std::string_view NameOf(std::int32_t id)
    {
        // The test for a negative id comes before the cast to std::size_t, where -1 would turn
        // into a huge index. The size is cast to a signed type so that both sides of the
        // comparison are signed. With 108 names, 0 gives "Main", 107 gives
        // "LeagueProgressionPopup", and both -1 and 108 give the empty view. That view has a null
        // data pointer, so callers should test empty() before passing data() on.
        return id >= 0 && id < static_cast<std::int32_t>(Names.size()) ? Names[static_cast<std::size_t>(id)]
                                                                       : std::string_view{};
    }
};

}  // namespace vexa::game
