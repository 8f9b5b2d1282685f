#pragma once

#include "framework/views/GameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/ioc/SignalBase.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiEvent.h"

#include <cstdint>
#include <vector>

namespace vexa::game::race::view
{

// What the own emoticon widget's builder hands over.
struct EmoticonWidgetParts
{
    ViewPart<vexa::platform::Text> TxtLabel;
    ViewPart<vexa::platform::Image> ImgActiveEmoticon;
    // The choices, as the emoticon catalogue lays them out.
    ViewPart<vexa::platform::GameObject> Emoticons;
    ViewPart<vexa::platform::Toggle> TglMute;
    ViewPart<vexa::platform::CanvasGroup> PnlEmoticons;
};

// The player's speech bubble: a tap opens the choices and the mute toggle; a choice goes out and shows in
// the bubble for 2 s, during which the bubble takes no tap. Its animations keep normal speed in the race
// end's slow motion.
class EmoticonWidget : public ViewWithParts<GameView, EmoticonWidgetParts>,
                       public vexa::platform::IPointerClickHandler
{
public:
    static constexpr float NormalSize = 136.0f;
    static constexpr float PaddingHorizontal = 50.0f;
    static constexpr float ShowSeconds = 2.0f;
    static constexpr float RaceResultY = 260.0f;

    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<std::int32_t> OnSend;
    vexa::platform::UiEvent<bool> OnToggleMute;

    void OnPointerClick(vexa::platform::PointerEventData& eventData) override;
    void ToggleEmoticons();
    void OnEmoticonClicked(std::int32_t index);
    // Moves above the result overlay: at once while the choices are closed, else at the next toggle.
    void MoveToRaceResultPosition();

    bool IsPanelOpen() const;
    bool IsInputBlocked() const { return _blockInput; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void DoMoveToRaceResultPosition();
    void SetWidth(float width);

    // The choices' click listeners; a copy of the widget listens to its own choices again.
    struct ChoiceListeners
    {
        ChoiceListeners() = default;
        ChoiceListeners(const ChoiceListeners&) {}
        ChoiceListeners& operator=(const ChoiceListeners&) = delete;
        std::vector<vexa::platform::SignalConnection> Connections;
    };

    bool _blockInput = false;
    bool _raceResultPosition = false;
    ChoiceListeners _choiceListeners;
};

}  // namespace vexa::game::race::view
