#pragma once

#include <string_view>

namespace vexa::game
{

// The paths of the game API, "/" + group + "/" + action; the remote service adds "https://" + host before
// them and "/" after them.
struct ApiCalls
{
    // Start-up: the answer names the host of every later call.
    static constexpr std::string_view Gateway = "/gateway";

    // The account group.
    static constexpr std::string_view AddFriend = "/account/addFriend";
    static constexpr std::string_view ChangeDisplayName = "/account/changeDisplayName";
    static constexpr std::string_view GetFriendList = "/account/getFriendList";
    static constexpr std::string_view Init = "/account/init";
    static constexpr std::string_view RemoveFriend = "/account/removeFriend";
    static constexpr std::string_view SearchUser = "/account/searchUser";
    static constexpr std::string_view SetFacebookEmail = "/account/setFacebookEmail";
    static constexpr std::string_view SetFacebookId = "/account/setFacebookId";
    static constexpr std::string_view SetGameCenterPlayerId = "/account/setGameCenterPlayerId";
    static constexpr std::string_view SetGooglePlayPlayerId = "/account/setGooglePlayPlayerId";
    static constexpr std::string_view SetUserLanguage = "/account/setUserLanguage";
    static constexpr std::string_view SetUserLocation = "/account/setUserLocation";

    // The cardDeck group.
    static constexpr std::string_view LevelUpCard = "/cardDeck/levelUpCard";
    static constexpr std::string_view PurchasePerkDeckSlot = "/cardDeck/purchasePerkDeckSlot";
    static constexpr std::string_view SaveCardDeck = "/cardDeck/saveCardDeck";
    static constexpr std::string_view SavePerkDeck = "/cardDeck/savePerkDeck";
    static constexpr std::string_view SetActiveCardDeck = "/cardDeck/setActiveCardDeck";
    static constexpr std::string_view SetActivePerkDeck = "/cardDeck/setActivePerkDeck";

    // The challenge group.
    static constexpr std::string_view CheckChallengeTimer = "/challenge/checkChallengeTimer";
    static constexpr std::string_view CollectChallengeReward = "/challenge/collectChallengeReward";
    static constexpr std::string_view GetChallenges = "/challenge/getChallenges";
    static constexpr std::string_view StartChallenge = "/challenge/startChallenge";

    // The garage group.
    static constexpr std::string_view PurchaseCustomization = "/garage/purchaseCustomization";
    static constexpr std::string_view UpdateVehicle = "/garage/updateVehicle";

    // The general group.
    static constexpr std::string_view GetTeamInfo = "/general/getTeamInfo";
    static constexpr std::string_view GetUserInfo = "/general/getUserInfo";
    static constexpr std::string_view LogClientError = "/general/logClientError";
    static constexpr std::string_view Suspend = "/general/suspend";
    static constexpr std::string_view Tick = "/general/tick";

    // The misc group.
    static constexpr std::string_view AcceptMessageAction = "/misc/acceptMessageAction";
    static constexpr std::string_view CollectAchievementReward = "/misc/collectAchievementReward";
    static constexpr std::string_view CollectQuestReward = "/misc/collectQuestReward";
    static constexpr std::string_view CollectSubQuestReward = "/misc/collectSubQuestReward";
    static constexpr std::string_view DeclineMessageAction = "/misc/declineMessageAction";
    static constexpr std::string_view GetRaceHistory = "/misc/getRaceHistory";
    static constexpr std::string_view GetSeasonReward = "/misc/getSeasonReward";
    static constexpr std::string_view GetTeamTrophiesLeaderboard = "/misc/getTeamTrophiesLeaderboard";
    static constexpr std::string_view GetUserTrophiesLeaderboard = "/misc/getUserTrophiesLeaderboard";
    static constexpr std::string_view LogLatencies = "/misc/logLatencies";
    static constexpr std::string_view OpenedInbox = "/misc/openedInbox";
    static constexpr std::string_view ProgressTutorial = "/misc/progressTutorial";
    static constexpr std::string_view ReceiveInviteMessages = "/misc/receiveInviteMessages";
    static constexpr std::string_view ReplaceQuest = "/misc/replaceQuest";
    static constexpr std::string_view RewardAdSaleVideo = "/misc/rewardAdSaleVideo";

    // The race group.
    static constexpr std::string_view AcceptFriendlyRace = "/race/acceptFriendlyRace";
    static constexpr std::string_view CancelFriendlyRace = "/race/cancelFriendlyRace";
    static constexpr std::string_view CancelMatchmaking = "/race/cancelMatchmaking";
    static constexpr std::string_view CollectRaceReward = "/race/collectRaceReward";
    static constexpr std::string_view DeclineFriendlyRace = "/race/declineFriendlyRace";
    static constexpr std::string_view GetRaceReward = "/race/getRaceReward";
    static constexpr std::string_view ReadyForRematch = "/race/readyForRematch";
    static constexpr std::string_view RequestFriendlyRace = "/race/requestFriendlyRace";
    static constexpr std::string_view RequestRematch = "/race/requestRematch";
    static constexpr std::string_view StartMatchmaking = "/race/startMatchmaking";
    static constexpr std::string_view StartPveMatchmaking = "/race/startPveMatchmaking";
    static constexpr std::string_view StartRace = "/race/startRace";
    static constexpr std::string_view StartTrainingRace = "/race/startTrainingRace";

    // The shop group.
    static constexpr std::string_view ActivateBoost = "/shop/activateBoost";
    static constexpr std::string_view GetShopOffers = "/shop/getShopOffers";
    static constexpr std::string_view PurchaseCardOffer = "/shop/purchaseCardOffer";
    static constexpr std::string_view PurchaseOfferSlot = "/shop/purchaseOfferSlot";
    static constexpr std::string_view PurchaseShopOffer = "/shop/purchaseShopOffer";
    static constexpr std::string_view PurchaseSpecialShopOffer = "/shop/purchaseSpecialShopOffer";
    static constexpr std::string_view SpecialShopOfferPopupShown = "/shop/specialShopOfferPopupShown";

    // The team group.
    static constexpr std::string_view AcceptFriendlyTeamBattle = "/team/acceptFriendlyTeamBattle";
    static constexpr std::string_view AcceptJoinRequest = "/team/acceptJoinRequest";
    static constexpr std::string_view CreateTeam = "/team/createTeam";
    static constexpr std::string_view DeclineJoinRequest = "/team/declineJoinRequest";
    static constexpr std::string_view DemoteTeamMember = "/team/demoteTeamMember";
    static constexpr std::string_view DonateCard = "/team/donateCard";
    static constexpr std::string_view EditTeam = "/team/editTeam";
    static constexpr std::string_view GetTeamMemberPerformance = "/team/getTeamMemberPerformance";
    static constexpr std::string_view GetTeamStream = "/team/getTeamStream";
    static constexpr std::string_view GetTeamSuggestions = "/team/getTeamSuggestions";
    static constexpr std::string_view InviteToTeam = "/team/inviteToTeam";
    static constexpr std::string_view JoinTeam = "/team/joinTeam";
    static constexpr std::string_view LeaveTeam = "/team/leaveTeam";
    static constexpr std::string_view PromoteTeamMember = "/team/promoteTeamMember";
    static constexpr std::string_view RequestCards = "/team/requestCards";
    static constexpr std::string_view SearchTeam = "/team/searchTeam";
    static constexpr std::string_view SendJoinRequest = "/team/sendJoinRequest";
    static constexpr std::string_view TeamStreamUpToDate = "/team/teamStreamUpToDate";
    static constexpr std::string_view WriteMessage = "/team/writeMessage";

    // The toolbox group.
    static constexpr std::string_view OpenToolbox = "/toolbox/openToolbox";
    static constexpr std::string_view UnlockToolbox = "/toolbox/unlockToolbox";
};

}  // namespace vexa::game
