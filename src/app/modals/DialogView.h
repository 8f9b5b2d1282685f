#pragma once

#include "app/modals/ModalView.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <string>

namespace vexa::game::modals
{

// A dialog's frame: title, close button, a back button that shows only over another dialog, and the
// content group. Parts are found by name under the view's object: "Content", "Content/TxtTitle",
// "Content/BtnClose", "Content/BtnBack".
class DialogView : public ModalView
{
public:
    // Shown in upper case, by the rules of the current language.
    void SetTitle(const std::string& title);
    void ShowContent();
    void HideContent();
    void ShowBackButton();
    void HideBackButton();
    // The back button's click event.
    vexa::platform::UiEvent<>& OnBack();

protected:
    void Awake() override;
    void OnDestroy() override;

    // Finds one part of the dialog's content by its path below "Content".
    template <typename T>
    T* FindContentPart(std::string_view path) const;

    // A dialog that must not close through its close button sets this to false before Awake.
    bool _isClosable = true;

    vexa::platform::Handle<vexa::platform::Button> _btnBack;
    vexa::platform::Handle<vexa::platform::Button> _btnClose;
    vexa::platform::Handle<vexa::platform::CanvasGroup> _contentCanvasGroup;
    vexa::platform::Handle<vexa::platform::Text> _txtTitle;

private:
    vexa::platform::UiListenerId _closeListener = 0;
    // Listened to while the dialog has no back button.
    vexa::platform::UiEvent<> _noBackButton;
};

template <typename T>
T* DialogView::FindContentPart(std::string_view path) const
{
    vexa::platform::GameObject* content = GetGameObject().FindChild("Content");
    vexa::platform::GameObject* part = content != nullptr ? content->FindChild(path) : nullptr;
    return part != nullptr ? part->GetComponent<T>() : nullptr;
}

}  // namespace vexa::game::modals
