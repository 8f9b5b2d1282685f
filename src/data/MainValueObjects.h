#pragma once

#include "data/rows/CardRows.h"
#include "data/rows/HomeShellRows.h"
#include "data/rows/RowFields.h"
#include "data/socket/SocketMessageVo.h"
#include "platform/core/Object.h"
#include "platform/ui/Sprite.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vexa::platform
{
class Camera;
class GameObject;
class RectTransform;
}  // namespace vexa::platform

namespace vexa::game
{

// The texts of the yes/no dialog; an empty negative label shows one wide confirm button.
struct ConfirmationDialogVo
{
    std::string Title;
    std::string Message;
    std::string PositiveButtonLabel;
    std::string NegativeButtonLabel;
};

struct AdsaleConfirmationDialogVo : ConfirmationDialogVo
{
    std::string CheckBoxString;  // the label of the dialog's check box
};

struct BuyWithAntimatterInfoVo
{
    BuyWithAntimatterInfoVo(std::int32_t antimatter, std::string info)
        : Antimatter(antimatter)
        , Info(std::move(info))
    {
    }

    std::int32_t Antimatter;
    std::string Info;
};

// The data of the card info dialog.
struct CollectionCardItemInfoVo
{
    CollectionCardItemInfoVo(std::shared_ptr<::vexa::game::CollectionCardEntity> card, bool isInDeck)
        : CollectionCardEntity(std::move(card))
        , IsInDeck(isInDeck)
    {
    }
    virtual ~CollectionCardItemInfoVo() = default;

    std::shared_ptr<::vexa::game::CollectionCardEntity> CollectionCardEntity;
    bool IsInDeck;
};

// The car card info dialog also gets the camera of the 3D car viewer.
struct CarCardItemInfoVo : CollectionCardItemInfoVo
{
    CarCardItemInfoVo(std::shared_ptr<::vexa::game::CollectionCardEntity> card, bool isInDeck,
                      vexa::platform::Handle<vexa::platform::Camera> racerCam)
        : CollectionCardItemInfoVo(std::move(card), isInDeck)
        , RacerCam(std::move(racerCam))
    {
    }

    vexa::platform::Handle<vexa::platform::Camera> RacerCam;
};

// One card of a reward; it arrives nested in the toolbox, quest and challenge result rows. A card without
// "unlocked" counts as unlocked.
struct CardRewardVo
{
    std::uint32_t collection_card_id = 0;
    std::int32_t amount = 0;
    std::optional<vexa::platform::Sprite> Icon;  // filled by the client, never read
    std::string rarity;
    bool unlocked = true;

    static const RowFields<CardRewardVo>& Fields();
};

// A modal to open: where it is hosted and anchored, the data handed to it and the callback that receives
// its result.
struct LoadModalVo
{
    vexa::platform::Handle<vexa::platform::GameObject> ContextView;
    vexa::platform::Handle<vexa::platform::RectTransform> ContextElement;
    std::any Data;
    std::int32_t SceneId = 0;
    std::function<void(const std::any&)> OnClosed;
    bool HideMainView = false;
};

// The identity handed to the account-linking id commands.
struct SetGameServicePlayerIdVo
{
    std::string DeviceId;
    std::string PlayerId;
    std::string DisplayName;
};

// The player's switches, stored in the settings file; all on for a new player.
struct SettingsVo
{
    bool PlayMusic = true;
    bool PlaySfx = true;
    bool UseGameService = true;
    bool AnimateCollection = true;
    bool ReceiveNotifications = true;
    bool ShowRaceRewardLimitations = true;
};

struct ShopScreenVo
{
    ::vexa::game::ShopContentType ShopContentType = ::vexa::game::ShopContentType::None;
};

// What the server says of the game socket in its socket-state message.
enum class SocketState : std::int32_t
{
    None = 0,
    Matchmaking = 1,
    Race = 2,
};

// The socket-state message [60, state, type]; `type` is not acted on.
struct SocketStateVo : SocketMessageVo
{
    static constexpr SocketMessageType MessageType = SocketMessageType::SocketState;

    std::int32_t state = 0;
    std::string type;

    VEXA_SOCKET_MEMBERS(SocketMessageVo, state, type)
};

}  // namespace vexa::game
