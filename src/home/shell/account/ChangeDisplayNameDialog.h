#pragma once

#include "app/modals/DialogView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <cstdint>
#include <string>

namespace vexa::game::home::shell
{

// What the builder of scene 23 hands over.
struct ChangeDisplayNameDialogParts
{
    ViewPart<vexa::platform::InputField> InputDisplayName;
    ViewPart<vexa::platform::Button> BtnContinue;
    ViewPart<vexa::platform::Text> TxtContinue;
    ViewPart<vexa::platform::Text> TxtRenameInfo;
    ViewPart<vexa::platform::Text> TxtInputPlaceholder;
};

// The rename dialog (scene 23): a name field that takes only the allowed characters up to the configured
// maximum, and continue once the name is long enough.
class ChangeDisplayNameDialog : public ViewWithParts<modals::DialogView, ChangeDisplayNameDialogParts>
{
public:
    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<> OnContinue;

    void SetData(std::int32_t minLength, std::int32_t maxLength);
    const std::string& DisplayName() const { return Parts().InputDisplayName->GetText(); }
    vexa::platform::InputField& Input() const { return *Parts().InputDisplayName; }
    vexa::platform::Button& ContinueButton() const { return *Parts().BtnContinue; }

protected:
    void Awake() override;

private:
    void OnInputChanged(const std::string& input);

    std::int32_t _minLength = 0;
};

}  // namespace vexa::game::home::shell
