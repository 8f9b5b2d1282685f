/*
 * Binds the named parts of a dialog's frame and wires its buttons. Awake finds the parts; SetTitle
 * and the show and hide methods work through handles and do nothing for a part that was not found.
 * The close button runs OnClose, while the back button's click is left to whoever listens to
 * OnBack.
 */
#include "app/modals/DialogView.h"

#include "framework/localisation/Translator.h"
#include "platform/core/GameObject.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace vexa::game::modals
{
namespace
{
std::string ToUpperInCurrentCulture(const std::string& text)
{
    // ICU functions return at once on a failed status, so it must start as success.
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(Translator::Culture().Name, status);
    icu::UnicodeString unicode =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
    // An unusable language tag falls back to the root rules. The language matters: under Turkish
    // rules "info" becomes "İNFO", not "INFO".
    unicode.toUpper(U_SUCCESS(status) ? locale : icu::Locale::getRoot());
    std::string upper;
    unicode.toUTF8String(upper);
    return upper;
}
}  // namespace

void DialogView::Awake()
{
    if (vexa::platform::GameObject* content = GetGameObject().FindChild("Content"))
        _contentCanvasGroup = content->GetComponent<vexa::platform::CanvasGroup>();
    _btnBack = FindContentPart<vexa::platform::Button>("BtnBack");
    _btnClose = FindContentPart<vexa::platform::Button>("BtnClose");
    _txtTitle = FindContentPart<vexa::platform::Text>("TxtTitle");

    // Hidden until a mediator that finds another dialog beneath calls ShowBackButton.
    if (_btnBack) _btnBack->GetGameObject().SetActive(false);
    if (vexa::platform::Button* close = _btnClose.Get())
    {
        if (!_isClosable)
            close->GetGameObject().SetActive(false);
        else
            _closeListener = close->OnClick.AddListener([this] { OnClose(); });
    }
    ModalView::Awake();
}

void DialogView::OnDestroy()
{
    if (vexa::platform::Button* close = _btnClose.Get()) close->OnClick.RemoveListener(_closeListener);
    _closeListener = 0;
    ModalView::OnDestroy();
}

void DialogView::SetTitle(const std::string& title)
{
    if (_txtTitle) _txtTitle->SetText(ToUpperInCurrentCulture(title));
}

void DialogView::ShowContent()
{
    if (vexa::platform::CanvasGroup* group = _contentCanvasGroup.Get())
    {
        group->SetAlpha(1.0f);
        group->SetBlocksRaycasts(true);
        group->SetInteractable(true);
    }
}

void DialogView::HideContent()
{
    // The object stays active, so alpha alone could leave unseen buttons working; touches are
    // switched off with it.
    if (vexa::platform::CanvasGroup* group = _contentCanvasGroup.Get())
    {
        group->SetAlpha(0.0f);
        group->SetBlocksRaycasts(false);
        group->SetInteractable(false);
    }
}

void DialogView::ShowBackButton()
{
    if (_btnBack) _btnBack->GetGameObject().SetActive(true);
}

void DialogView::HideBackButton()
{
    if (_btnBack) _btnBack->GetGameObject().SetActive(false);
}

// The fallback event lets callers add a listener without a null check.
vexa::platform::UiEvent<>& DialogView::OnBack() { return _btnBack ? _btnBack->OnClick : _noBackButton; }

}  // namespace vexa::game::modals
