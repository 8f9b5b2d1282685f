#pragma once

#include "app/modals/ConfirmationDialog.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiEvent.h"

#include <string>

namespace vexa::game::modals
{

// Explains the rewarded video before it plays (scene 52): the confirmation dialog with a check box that
// hides the dialog for good. Extra parts below "Content": "TxtCheckBox" and "TglCheckBox".
class AdsaleConfirmationDialog : public ConfirmationDialog
{
public:
    static constexpr float SingleButtonX = -450.0f;
    static constexpr float SingleButtonY = 105.0f;

    // Follows the toggle; false until it changes.
    bool Checked() const { return _checked; }

    // Without a negative label the cancel button goes and the confirm button takes its single place.
    void SetData(const std::string& title, const std::string& message, const std::string& checkBox,
                 const std::string& positiveButtonLabel, const std::string& negativeButtonLabel);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void PlaceSingleButton(vexa::platform::RectTransform& button) override;

private:
    vexa::platform::Handle<vexa::platform::Text> _txtCheckBox;
    vexa::platform::Handle<vexa::platform::Toggle> _tglCheckBox;
    vexa::platform::UiListenerId _toggleListener = 0;
    bool _checked = false;
};

}  // namespace vexa::game::modals
