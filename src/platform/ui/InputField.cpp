/*
 * Edits a UTF-8 text by decoding it to code points, changing it and encoding it again. Typed
 * characters join the current text through AppendCharacter, while ApplyText rebuilds the whole
 * text from empty; both pass each character through Insert, and an actual change ends in Changed,
 * which refreshes the label before it notifies. All fields share one focusedField handle, so
 * activating a field first ends the edit of the one before it.
 */
#include "platform/ui/InputField.h"

#include "platform/core/Object.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Utf8.h"

#include <string_view>

namespace vexa::platform
{
namespace
{

// Main thread only: one field takes typed text at a time.
Handle<InputField> focusedField;

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
// Anything outside ASCII counts as a letter, so names in every script pass.
bool IsNameLetter(char32_t c) { return IsAsciiLetter(c) || c >= 0x80; }
char32_t ToUpper(char32_t c) { return c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c; }
char32_t ToLower(char32_t c) { return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c; }
std::size_t Utf16Units(char32_t c) { return c >= 0x10000 ? 2 : 1; }

std::size_t Utf16Length(const std::u32string& text)
{
    std::size_t length = 0;
    for (char32_t c : text) length += Utf16Units(c);
    return length;
}

}  // namespace

InputField* InputField::FocusedField() { return focusedField.Get(); }

void InputField::Awake()
{
    Selectable::Awake();
    _textComponent.Resolve(GetGameObject());
    _placeholder.Resolve(GetGameObject());
}

void InputField::OnEnable()
{
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable()
{
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::SetCharacterLimit(int limit) { _characterLimit = limit > 0 ? limit : 0; }

void InputField::SetContentType(ContentType type)
{
    _contentType = type;
    // The label depends on the type, since a password is masked. The current text is not validated
    // again.
    UpdateLabel();
}

void InputField::SetRichTextEditing(bool rich)
{
    _richTextEditing = rich;
    UpdateLabel();
}

void InputField::SetTextComponent(Text* text)
{
    _textComponent.Set(text, GetGameObject());
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder)
{
    _placeholder.Set(placeholder, GetGameObject());
    UpdateLabel();
}

void InputField::ActivateInputField()
{
    if (_focused || !IsInteractable()) return;
    // The previous field ends its edit first, so its OnEndEdit runs before this field counts as
    // focused.
    if (InputField* previous = focusedField.Get(); previous != nullptr && previous != this)
        previous->DeactivateInputField();
    _focused = true;
    focusedField = this;
}

void InputField::DeactivateInputField()
{
    if (!_focused) return;
    // Cleared before the event, so a handler that deactivates the field again returns at once and
    // OnEndEdit is raised once per edit.
    _focused = false;
    if (focusedField == this) focusedField.Reset();
    OnEndEdit.Invoke(_text);
}

void InputField::Submit()
{
    if (!_focused) return;
    OnSubmit.Invoke(_text);
    DeactivateInputField();
}

bool InputField::AppendCharacter(char32_t character)
{
    if (!_focused || _readOnly) return false;
    std::u32string text = Utf8::Decode(_text);
    if (!Insert(text, character)) return false;
    _text = Utf8::Encode(text);
    Changed(true);
    return true;
}

int InputField::AppendText(std::string_view text)
{
    int accepted = 0;
    // A refused character is skipped and typing goes on: "12a3" in an empty IntegerNumber field
    // gives "123" and returns 3. OnValueChanged is raised for each accepted character.
    for (char32_t character : Utf8::Decode(text))
        if (AppendCharacter(character)) ++accepted;
    return accepted;
}

bool InputField::Backspace()
{
    if (!_focused || _readOnly || _text.empty()) return false;
    std::u32string text = Utf8::Decode(_text);
    // Takes off one code point, not one byte, so a multi-byte character never leaves a broken
    // UTF-8 tail.
    text.pop_back();
    _text = Utf8::Encode(text);
    Changed(true);
    return true;
}

bool InputField::Insert(std::u32string& text, char32_t character) const
{
    if ((character == U'\n' || character == U'\r') && _lineType != LineType::MultiLineNewline) return false;
    // Validation comes before the limit because it may replace the character, and the limit must
    // count what is really inserted. A callback can therefore see a character that the limit then
    // refuses.
    const char32_t validated = Validate(text, text.size(), character);
    if (validated == 0) return false;
    // With a limit of 3 and the text "ab", "c" fits, but a character above U+FFFF counts as 2
    // units and is refused, as 2 + 2 exceeds 3.
    if (_characterLimit > 0 &&
        Utf16Length(text) + Utf16Units(validated) > static_cast<std::size_t>(_characterLimit))
        return false;
    text.push_back(validated);
    return true;
}

char32_t InputField::Validate(const std::u32string& text, std::size_t index, char32_t character) const
{
    // The callback replaces the content type's rule altogether. Its index counts code points, so
    // it can be smaller than the byte length of the UTF-8 text passed along.
    if (OnValidateInput) return OnValidateInput(Utf8::Encode(text), static_cast<int>(index), character);
    return ValidateByContentType(text, index, character);
}

char32_t InputField::ValidateByContentType(const std::u32string& text, std::size_t index, char32_t c) const
{
    const char32_t previous = index > 0 ? text[index - 1] : U'\0';
    switch (_contentType)
    {
        case ContentType::IntegerNumber:
            if (IsDigit(c) || (c == U'-' && index == 0)) return c;
            return 0;
        case ContentType::DecimalNumber:
            if (IsDigit(c) || (c == U'-' && index == 0)) return c;
            if (c == U'.' && text.find(U'.') == std::u32string::npos) return c;
            return 0;
        case ContentType::Pin: return IsDigit(c) ? c : 0;
        case ContentType::Alphanumeric: return IsDigit(c) || IsAsciiLetter(c) ? c : 0;
        // "mARY ann" becomes "Mary Ann". A letter after an apostrophe is lowered, and letters
        // outside ASCII keep the case they were typed in.
        case ContentType::Name:
            // Words start upper case; single spaces and apostrophes separate them.
            if (IsNameLetter(c)) return previous == U'\0' || previous == U' ' ? ToUpper(c) : ToLower(c);
            if ((c == U' ' || c == U'\'') && previous != U'\0' && previous != U' ' && previous != U'\'')
                return c;
            return 0;
        case ContentType::EmailAddress:
        {
            constexpr std::u32string_view Specials = U"!#$%&'*+-/=?^_`{|}~";
            if (IsDigit(c) || IsAsciiLetter(c) || Specials.find(c) != std::u32string_view::npos) return c;
            if (c == U'@' && text.find(U'@') == std::u32string::npos) return c;
            if (c == U'.' && previous != U'.' && previous != U'\0') return c;
            return 0;
        }
        case ContentType::Standard:
        case ContentType::Autocorrected:
        case ContentType::Password:
        case ContentType::Custom: return c;
    }
    return c;
}

void InputField::ApplyText(std::string_view text, bool notify)
{
    std::u32string accepted;
    // Refused characters drop out one by one: "1.2.3" in a DecimalNumber field becomes "1.23".
    // Neither focus nor read-only is checked here, so code can set the text of any field.
    for (char32_t character : Utf8::Decode(text)) Insert(accepted, character);
    std::string encoded = Utf8::Encode(accepted);
    // Compares the filtered result, so input that reduces to the current text raises no event.
    if (encoded == _text) return;
    _text = std::move(encoded);
    Changed(notify);
}

void InputField::Changed(bool notify)
{
    UpdateLabel();
    if (notify) OnValueChanged.Invoke(_text);
}

void InputField::UpdateLabel()
{
    if (Text* label = _textComponent.Get())
    {
        label->SetRichText(_richTextEditing);
        label->SetText(_contentType == ContentType::Password ? std::string(Utf8::CodePointCount(_text), '*')
                                                             : _text);
    }
    if (Graphic* placeholder = _placeholder.Get()) placeholder->SetEnabled(_text.empty());
}

void InputField::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.Button != PointerButton::Left) return;
    ActivateInputField();
}

void InputField::OnSelect()
{
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect()
{
    DeactivateInputField();
    Selectable::OnDeselect();
}

}  // namespace vexa::platform
