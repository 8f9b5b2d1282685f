#include "race/view/VersusOverlay.h"

#include "platform/core/GameObject.h"

namespace vexa::game::race::view
{
namespace
{
vexa::platform::Text* FindText(vexa::platform::GameObject& root, std::string_view name)
{
    vexa::platform::GameObject* child = root.FindChild(name);
    return child ? child->GetComponent<vexa::platform::Text>() : nullptr;
}
}  // namespace

void VersusOverlay::Awake()
{
    auto& root = GetGameObject();
    _txtPlayerName = FindText(root, "TxtPlayerName");
    _txtOpponentName = FindText(root, "TxtOpponentName");
    _txtPlayerTeam = FindText(root, "TxtPlayerTeam");
    _txtOpponentTeam = FindText(root, "TxtOpponentTeam");
    GameView::Awake();
}

void VersusOverlay::SetData(const Side& player, const Side& opponent, bool showAtOnce)
{
    _player = player;
    _opponent = opponent;
    if (auto* text = _txtPlayerName.Get()) text->SetText(player.Name);
    if (auto* text = _txtOpponentName.Get()) text->SetText(opponent.Name);
    if (auto* text = _txtPlayerTeam.Get()) text->SetText(player.Team);
    if (auto* text = _txtOpponentTeam.Get()) text->SetText(opponent.Team);
    _carsShown = showAtOnce;
}

}  // namespace vexa::game::race::view
