#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/SubtreeReference.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiEvent.h"

namespace vexa::platform
{

// An on/off switch: a click flips it and raises OnValueChanged with the new state. In a group, turning one
// on turns the others off.
class Toggle : public Selectable, public IPointerClickHandler
{
public:
    UiEvent<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    // Changes the state without raising OnValueChanged; the group still turns the others off, silently.
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* Group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);
    // The check mark: fully shown while on, hidden while off.
    Graphic* GetGraphic() const { return _graphic.Get(); }
    void SetGraphic(Graphic* graphic);

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool on, bool sendCallback);
    void ShowCheckMark();

    SubtreeReference<ToggleGroup> _group;
    SubtreeReference<Graphic> _graphic;
    bool _isOn = false;
};

}  // namespace vexa::platform
