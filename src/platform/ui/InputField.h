#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/SubtreeReference.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <functional>
#include <string>
#include <string_view>

namespace vexa::platform
{

// Which characters the field accepts by itself when no validation callback is set.
enum class ContentType
{
    Standard,
    Autocorrected,
    IntegerNumber,
    DecimalNumber,
    Alphanumeric,
    Name,
    EmailAddress,
    Password,
    Pin,
    Custom,
};

enum class LineType
{
    SingleLine,
    MultiLineSubmit,
    MultiLineNewline,
};

// An editable text. Typed characters go through the character limit (in 16-bit units, as the engine
// counts) and then the validation: the OnValidateInput callback when set, else the content type's own
// rule. A validation that returns the null character rejects the keystroke. The field takes typed text
// while it is focused (activated, or tapped); its label shows the text, its placeholder shows while the
// text is empty.
class InputField : public Selectable, public IPointerClickHandler
{
public:
    // (text so far, index where the character goes, the character) -> the character to insert, or 0.
    using Validator = std::function<char32_t(const std::string& text, int charIndex, char32_t addedChar)>;

    UiEvent<const std::string&> OnValueChanged;
    // Raised when the field stops taking text, with the text.
    UiEvent<const std::string&> OnEndEdit;
    // Raised on Submit (the keyboard's done or return key), before OnEndEdit.
    UiEvent<const std::string&> OnSubmit;
    Validator OnValidateInput;

    const std::string& GetText() const { return _text; }
    // Sets the text as if typed at once: limit and validation apply; raises OnValueChanged on a change.
    void SetText(std::string_view text) { ApplyText(text, true); }
    void SetTextWithoutNotify(std::string_view text) { ApplyText(text, false); }

    // 0 means no limit. It applies to what is typed or set from now on; the current text stays.
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    ContentType GetContentType() const { return _contentType; }
    void SetContentType(ContentType type);
    LineType GetLineType() const { return _lineType; }
    void SetLineType(LineType type) { _lineType = type; }
    bool ReadOnly() const { return _readOnly; }
    void SetReadOnly(bool readOnly) { _readOnly = readOnly; }
    // Whether the label reads tags in the typed text as markup.
    bool RichTextEditing() const { return _richTextEditing; }
    void SetRichTextEditing(bool rich);

    Text* TextComponent() const { return _textComponent.Get(); }
    void SetTextComponent(Text* text);
    Graphic* Placeholder() const { return _placeholder.Get(); }
    void SetPlaceholder(Graphic* placeholder);

    bool IsFocused() const { return _focused; }
    // The on-screen keyboard shows while the field takes text.
    bool KeyboardVisible() const { return _focused; }
    // Focuses the field when it is interactable; the field that was focused before ends its edit.
    void ActivateInputField();
    // Ends the edit: raises OnEndEdit when the field was focused.
    void DeactivateInputField();
    // The keyboard's done key: raises OnSubmit, then ends the edit.
    void Submit();

    // One keystroke while focused and not read-only; returns whether the character went in.
    bool AppendCharacter(char32_t character);
    // Types each character in turn; returns how many went in.
    int AppendText(std::string_view text);
    // Removes the last character; returns whether there was one.
    bool Backspace();

    // The field taking typed text now, if any.
    static InputField* FocusedField();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    char32_t Validate(const std::u32string& text, std::size_t index, char32_t character) const;
    char32_t ValidateByContentType(const std::u32string& text, std::size_t index, char32_t character) const;
    // Inserts the character if the limit and the validation allow it.
    bool Insert(std::u32string& text, char32_t character) const;
    void ApplyText(std::string_view text, bool notify);
    void Changed(bool notify);
    void UpdateLabel();

    std::string _text;
    SubtreeReference<Text> _textComponent;
    SubtreeReference<Graphic> _placeholder;
    int _characterLimit = 0;
    ContentType _contentType = ContentType::Standard;
    LineType _lineType = LineType::SingleLine;
    bool _readOnly = false;
    bool _richTextEditing = true;
    bool _focused = false;
};

}  // namespace vexa::platform
