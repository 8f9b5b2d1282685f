/*
 * Drives an InputField with typed text and checks what it keeps, what it shows and which events it
 * raises. The fixture wires a field to a label and a placeholder and collects value changes in a
 * list that the tests share with the listener. One test runs a table of limits, content types and
 * validators through both typing and setting the text; the other follows focus from a tap through
 * submit or a tap elsewhere.
 */
#include "UiTestScene.h"

#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8.h"

#include <cwctype>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexa::platform
{
namespace
{
using ::testing::ElementsAre;

class InputFieldTest : public UiTestScene
{
protected:
    InputFieldTest()
        : fieldObject(AddBox("Field", {0, 0, 400, 60}))
        , field(fieldObject.AddComponent<InputField>())
        , label(AddBox(fieldObject, "Label", {0, 0, 400, 60}, false).AddComponent<Text>())
        , placeholder(AddBox(fieldObject, "Placeholder", {0, 0, 400, 60}, false).AddComponent<Text>())
    {
        field.SetTextComponent(&label);
        field.SetPlaceholder(&placeholder);
        field.OnValueChanged.AddListener([this](const std::string& text) { changes.push_back(text); });
    }

    GameObject& fieldObject;
    InputField& field;
    Text& label;
    Text& placeholder;
    std::vector<std::string> changes;
};

TEST_F(InputFieldTest, TypedCharactersPassTheLimitAndTheValidation)
{
    // Letters and digits only, the way a name field rejects punctuation.
    const auto lettersAndDigits = [](const std::string&, int, char32_t c) -> char32_t {
        // Returning U'\0' rejects the character. The ASCII check comes first, so the answer for
        // other characters does not depend on the locale that iswalnum uses.
        return c < 0x80 && std::iswalnum(static_cast<wint_t>(c)) ? c : U'\0';
    };
    struct Case
    {
        const char* name;
        int limit;
        ContentType type;
        bool validator;
        const char* typed;
        const char* expected;
    };
    // A limit of 0 means no limit. With a validator set, the content type no longer filters, which
    // is why "ab12" passes in an integer field. In the 16-bit case "a" takes one unit and the
    // emoji two, so the limit of 3 is reached and "bc" is dropped.
    const std::vector<Case> cases{
        {"limit", 5, ContentType::Standard, false, "abcdefg", "abcde"},
        {"validator rejects", 0, ContentType::Standard, true, "a b-c!1", "abc1"},
        {"validator before content type", 0, ContentType::IntegerNumber, true, "ab12", "ab12"},
        {"integer", 0, ContentType::IntegerNumber, false, "-12-3a4", "-1234"},
        {"decimal", 0, ContentType::DecimalNumber, false, "1.2.5", "1.25"},
        {"name", 0, ContentType::Name, false, "jOHN  o'neil", "John O'neil"},
        {"limit in 16-bit units", 3, ContentType::Standard, false,
         "a\xF0\x9F\x98\x80"
         "bc",
         "a\xF0\x9F\x98\x80"},
        {"single line", 0, ContentType::Standard, false, "a\nb", "ab"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The text is emptied before the new limit and type are set, so neither is applied to what
        // the previous case left behind.
        field.SetTextWithoutNotify("");
        field.SetCharacterLimit(c.limit);
        field.SetContentType(c.type);
        // Assigning nullptr removes the previous case's validator, so the content type decides
        // again.
        field.OnValidateInput = c.validator ? InputField::Validator(lettersAndDigits) : nullptr;
        changes.clear();

        field.ActivateInputField();
        field.AppendText(c.typed);
        field.DeactivateInputField();
        EXPECT_EQ(field.GetText(), c.expected);
        EXPECT_EQ(label.GetText(), c.expected);
        // One change per accepted keystroke.
        EXPECT_EQ(changes.size(), Utf8::CodePointCount(c.expected));

        // Setting the text applies the same rules.
        field.SetText(c.typed);
        EXPECT_EQ(field.GetText(), c.expected);
    }
}

TEST_F(InputFieldTest, TakesTextOnlyWhileFocusedAndReportsTheEndOfTheEdit)
{
    std::vector<std::string> ends;
    field.OnEndEdit.AddListener([&](const std::string& text) { ends.push_back("end " + text); });
    field.OnSubmit.AddListener([&](const std::string& text) { ends.push_back("submit " + text); });
    std::vector<std::pair<std::string, int>> validated;
    // The validator sees the text as it was before the character goes in, together with the
    // insertion index. Returning the character unchanged accepts it.
    field.OnValidateInput = [&](const std::string& text, int index, char32_t c) {
        validated.emplace_back(text, index);
        return c;
    };

    EXPECT_FALSE(field.AppendCharacter(U'x'));
    EXPECT_TRUE(placeholder.Enabled());
    Tap({200, 30});
    EXPECT_TRUE(field.IsFocused());
    EXPECT_TRUE(field.AppendCharacter(U'h'));
    EXPECT_TRUE(field.AppendCharacter(U'i'));
    EXPECT_FALSE(placeholder.Enabled());
    EXPECT_THAT(validated,
                ElementsAre(std::pair<std::string, int>{"", 0}, std::pair<std::string, int>{"h", 1}));
    field.Submit();
    // Submitting also ends the edit, and the submit event comes first.
    EXPECT_THAT(ends, ElementsAre("submit hi", "end hi"));

    // Tapping elsewhere ends an edit that a tap started.
    Tap({200, 30});
    // The earlier "end hi" is dropped here so that the next check sees just the second edit, which
    // kept its text without any typing.
    ends.clear();
    Tap({900, 900});
    EXPECT_FALSE(field.IsFocused());
    EXPECT_THAT(ends, ElementsAre("end hi"));
}

}  // namespace
}  // namespace vexa::platform
