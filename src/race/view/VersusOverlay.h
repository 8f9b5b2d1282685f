#pragma once

#include "framework/views/GameView.h"
#include "platform/ui/Text.h"

#include <string>

namespace vexa::game::race::view
{

// The versus screen between the Home and the race: both drivers and their cars, driven in unless the race
// starts at once. Parts by name: "TxtPlayerName", "TxtOpponentName", "TxtPlayerTeam", "TxtOpponentTeam".
// Its scene name holds "Overlay", so it outlives the Home context's exit.
class VersusOverlay : public GameView
{
public:
    struct Side
    {
        std::string Name;
        std::string Team;
        std::uint32_t CarCardId = 0;
    };

    void SetData(const Side& player, const Side& opponent, bool showAtOnce);
    const Side& Player() const { return _player; }
    const Side& Opponent() const { return _opponent; }
    // False while the cars drive in.
    bool CarsShown() const { return _carsShown; }
    void ShowCars() { _carsShown = true; }

protected:
    void Awake() override;

private:
    vexa::platform::Handle<vexa::platform::Text> _txtPlayerName;
    vexa::platform::Handle<vexa::platform::Text> _txtOpponentName;
    vexa::platform::Handle<vexa::platform::Text> _txtPlayerTeam;
    vexa::platform::Handle<vexa::platform::Text> _txtOpponentTeam;
    Side _player;
    Side _opponent;
    bool _carsShown = false;
};

}  // namespace vexa::game::race::view
