/*
 * Expands texts with numbered placeholders and turns single values into text, using the separators
 * and signs of a given culture. TryFormat parses each placeholder into index, alignment and
 * specifier, hands the argument to TryFormatValue, then pads and appends the piece. Strings and
 * flags are answered there directly, time spans have their own formatter, and numbers are first
 * reduced to a sign and a magnitude, then go to a letter format or a custom pattern. Rounding is
 * done on printed digits, and the sign is decided after it. No state is kept between calls; a
 * failure comes back as false with a message.
 */
#include "framework/localisation/TextFormatter.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace vexa::game
{
namespace
{
// A non-negative decimal number as digit texts, rounded half away from zero.
struct Digits
{
    // IsZero compares with exactly "0", so this form has to be kept by whoever fills it.
    std::string integer;   // no leading zeros; "0" for zero
    std::string fraction;  // exactly the requested number of digits
};

// Cuts the printed digits after the requested decimals and lets the first dropped digit decide.
// The stored binary value counts, not the literal: 2.675 to two decimals is printed as 2.67499...
// and gives "2.67", while 0.125 is exact and gives "0.13".
Digits RoundedDigits(double magnitude, int decimals)
{
    // fmt prints the exact binary value; 30 spare digits decide the rounding beyond any doubt that matters.
    std::string text = fmt::format("{:.{}f}", magnitude, decimals + 30);
    const auto point = text.find('.');
    std::string integer = text.substr(0, point);
    std::string fraction = text.substr(point + 1, static_cast<std::size_t>(decimals));
    // This digit exists for every finite number because of the spare digits printed above.
    const char next = text[point + 1 + static_cast<std::size_t>(decimals)];
    if (next >= '5')
    {
        // The point is taken out so that a carry can run from the fraction into the integer part.
        // 9.996 to two decimals starts as "999", turns into "000" and, with the extra '1', into
        // "1000", which is split again into "10" and "00".
        std::string all = integer + fraction;
        int i = static_cast<int>(all.size()) - 1;
        for (; i >= 0; --i)
        {
            if (all[static_cast<std::size_t>(i)] == '9')
                all[static_cast<std::size_t>(i)] = '0';
            else
            {
                ++all[static_cast<std::size_t>(i)];
                break;
            }
        }
        // The loop ran past the front only if all digits were nines, so the number grows by one
        // digit.
        if (i < 0) all.insert(all.begin(), '1');
        // Splitting is counted from the right end, since a carry may have made the integer part
        // longer.
        integer = all.substr(0, all.size() - static_cast<std::size_t>(decimals));
        fraction = all.substr(all.size() - static_cast<std::size_t>(decimals));
    }
    const auto firstNonZero = integer.find_first_not_of('0');
    integer = firstNonZero == std::string::npos ? "0" : integer.substr(firstNonZero);
    return {integer, fraction};
}

Digits IntegerDigits(std::uint64_t magnitude) { return {std::to_string(magnitude), ""}; }

// Takes bare digits without a sign and puts a separator wherever a multiple of three digits is
// still to come: "1234567" gets one after '1' (six left) and after '4' (three left). No separator
// follows the last digit.
std::string Group(const std::string& integer, const CultureInfo& culture)
{
    std::string grouped;
    const std::size_t count = integer.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        grouped += integer[i];
        const std::size_t remaining = count - i - 1;
        if (remaining > 0 && remaining % 3 == 0) grouped += culture.GroupSeparator;
    }
    return grouped;
}

// Looks at the digits after rounding, so 0.004 shown with two decimals counts as zero. An empty
// fraction passes as well.
bool IsZero(const Digits& digits)
{
    return digits.integer == "0" && digits.fraction.find_first_not_of('0') == std::string::npos;
}

// The numeric view of an argument: sign, magnitude, and whether it is a whole number type.
struct Number
{
    // Stays false for zero, including a floating-point negative zero.
    bool negative = false;
    bool integral = false;
    // Exact absolute value, filled in only when `integral` is set.
    std::uint64_t wholeMagnitude = 0;
    // Absolute value as a double; for whole numbers above 2^53 it may be rounded, which is why
    // DigitsOf prefers the exact field.
    double magnitude = 0;
    bool isFloat = false;
    bool finite = true;
};

// Gives nothing for a flag, a string or a time span; every other alternative of the variant is a
// number.
std::optional<Number> AsNumber(const FormatArgument& value)
{
    Number number;
    if (const auto* signedValue = std::get_if<std::int64_t>(&value))
    {
        number.integral = true;
        number.negative = *signedValue < 0;
        // The negation is done in unsigned arithmetic because the smallest 64-bit value has no
        // positive counterpart in the signed type. For -9223372036854775808 this yields
        // 9223372036854775808 without overflow.
        number.wholeMagnitude = number.negative ? 0 - static_cast<std::uint64_t>(*signedValue)
                                                : static_cast<std::uint64_t>(*signedValue);
        number.magnitude = static_cast<double>(number.wholeMagnitude);
        return number;
    }
    if (const auto* unsignedValue = std::get_if<std::uint64_t>(&value))
    {
        number.integral = true;
        number.wholeMagnitude = *unsignedValue;
        number.magnitude = static_cast<double>(*unsignedValue);
        return number;
    }
    double real = 0;
    if (const auto* floatValue = std::get_if<float>(&value))
    {
        // Widening keeps the float's exact value, so extra decimals show its binary error: 0.1f
        // with ten decimals reads 0.1000000015.
        real = *floatValue;
        number.isFloat = true;
    }
    else if (const auto* doubleValue = std::get_if<double>(&value))
        real = *doubleValue;
    else
        return std::nullopt;
    number.finite = std::isfinite(real);
    // signbit is also set for -0.0, so the second test is what keeps a minus away from zero.
    number.negative = std::signbit(real) && real != 0.0;
    number.magnitude = std::fabs(real);
    return number;
}

// Whole numbers bypass the double, so 9007199254740993 keeps its last digit. Their fraction is
// filled with zeros: 5 with two decimals gives "5" and "00".
Digits DigitsOf(const Number& number, int decimals)
{
    if (number.integral)
    {
        Digits digits = IntegerDigits(number.wholeMagnitude);
        digits.fraction.assign(static_cast<std::size_t>(decimals), '0');
        return digits;
    }
    return RoundedDigits(number.magnitude, decimals);
}

// Reads the original argument, not the Number, because fmt picks the shortest digits that read
// back as the same value of that type. 0.1f gives "0.1" here, which its widened double would not.
std::string General(const FormatArgument& value)
{
    if (const auto* floatValue = std::get_if<float>(&value)) return fmt::format("{}", *floatValue);
    if (const auto* doubleValue = std::get_if<double>(&value)) return fmt::format("{}", *doubleValue);
    if (const auto* signedValue = std::get_if<std::int64_t>(&value)) return std::to_string(*signedValue);
    if (const auto* unsignedValue = std::get_if<std::uint64_t>(&value)) return std::to_string(*unsignedValue);
    return {};
}

// Builds a new text in one pass, so a '.' or '-' inside a culture's own symbol is not replaced
// again. The minus of an exponent, as in "1e-07", is replaced too.
std::string WithCultureSymbols(std::string text, const CultureInfo& culture)
{
    std::string out;
    for (char c : text)
    {
        if (c == '.')
            out += culture.DecimalSeparator;
        else if (c == '-')
            out += culture.NegativeSign;
        else
            out += c;
    }
    return out;
}

// Expects `kind` in upper case and a `precision` of -1 when the specifier has none. Returns false
// with `error` set for an unknown letter, or for D and X on a number that is not of a whole type.
bool FormatStandard(const Number& number, const FormatArgument& value, char kind, int precision,
                    const CultureInfo& culture, std::string& result, std::string& error)
{
    if (!number.finite)
    {
        // Handled before the letter is looked at, so infinity and NaN give the same text for every
        // letter. The minus is fixed here and not the culture's.
        result = std::isnan(number.magnitude) ? "NaN" : (number.negative ? "-∞" : "∞");
        return true;
    }
    switch (kind)
    {
        case 'N':
        case 'F':
        {
            const int decimals = precision < 0 ? 2 : precision;
            const Digits digits = DigitsOf(number, decimals);
            std::string text = kind == 'N' ? Group(digits.integer, culture) : digits.integer;
            if (decimals > 0) text += culture.DecimalSeparator + digits.fraction;
            // The sign depends on the rounded digits: with two decimals -0.004 becomes "0.00" but
            // -0.006 becomes "-0.01".
            result = (number.negative && !IsZero(digits) ? culture.NegativeSign : "") + text;
            return true;
        }
        case 'D':
        {
            // The type decides, not the value: a double holding 5.0 is refused as well.
            if (!number.integral)
            {
                error = "Format specifier was invalid.";
                return false;
            }
            std::string text = std::to_string(number.wholeMagnitude);
            // Precision is the least number of digits, with the sign not counted: -5 with "D3"
            // gives "-005". The size test has to come first, since the unsigned subtraction would
            // wrap for a longer text.
            if (precision > 0 && static_cast<int>(text.size()) < precision)
                text.insert(0, static_cast<std::size_t>(precision) - text.size(), '0');
            result = (number.negative ? culture.NegativeSign : "") + text;
            return true;
        }
        case 'X':
        {
            if (!number.integral)
            {
                error = "Format specifier was invalid.";
                return false;
            }
            // Hexadecimal shows the bits of the signed value, not its magnitude. Signed arguments
            // are held as 64 bits, so -1 prints sixteen F digits whatever type it came from.
            const std::uint64_t bits = std::holds_alternative<std::int64_t>(value)
                                           ? static_cast<std::uint64_t>(std::get<std::int64_t>(value))
                                           : number.wholeMagnitude;
            std::string text = fmt::format("{:X}", bits);
            if (precision > 0 && static_cast<int>(text.size()) < precision)
                text.insert(0, static_cast<std::size_t>(precision) - text.size(), '0');
            result = text;
            return true;
        }
        // Needs the argument itself, because the Number no longer carries the shortest digits of a
        // float.
        case 'G': result = WithCultureSymbols(General(value), culture); return true;
        case 'P':
        {
            Number scaled = number;
            // Without clearing this flag DigitsOf would print the unscaled whole magnitude. With
            // it cleared, the integer 5 under "P0" gives 500 and the percent symbol.
            scaled.integral = false;
            scaled.magnitude = number.magnitude * 100.0;
            const int decimals = precision < 0 ? 2 : precision;
            const Digits digits = DigitsOf(scaled, decimals);
            std::string text = Group(digits.integer, culture);
            if (decimals > 0) text += culture.DecimalSeparator + digits.fraction;
            result = (number.negative && !IsZero(digits) ? culture.NegativeSign : "") + text +
                     culture.PercentSymbol;
            return true;
        }
        default: break;
    }
    error = "Format specifier was invalid.";
    return false;
}

// Custom numeric formats such as "##0.##", "00", "#,##0", "0.0%": literals are kept before and after the
// digits; sections separated by ';' give the negative and zero forms.
bool FormatCustom(const Number& number, std::string_view pattern, const CultureInfo& culture,
                  std::string& result)
{
    // There is at least one section, even for an empty pattern, so reading the first one below
    // needs no check.
    std::vector<std::string_view> sections;
    for (std::size_t start = 0;;)
    {
        const auto semicolon = pattern.find(';', start);
        sections.push_back(
            pattern.substr(start, semicolon == std::string_view::npos ? semicolon : semicolon - start));
        if (semicolon == std::string_view::npos) break;
        start = semicolon + 1;
    }
    std::string_view section = sections[0];
    bool explicitNegative = false;
    // The negative section writes its own marks, so no minus is added: -5 under "0;(0)" gives
    // "(5)". An empty second section falls back to the first one, with the usual minus.
    if (number.negative && sections.size() > 1 && !sections[1].empty())
    {
        section = sections[1];
        explicitNegative = true;
    }

    std::string prefix, suffix;
    // The scan only collects counts and literals; the digits are made afterwards. `integerZeros`
    // is the least number of integer digits, `fractionZeros` the decimals that must show,
    // `fractionHashes` those that may be dropped.
    int integerZeros = 0, fractionZeros = 0, fractionHashes = 0;
    bool seenDigit = false, seenPoint = false, grouping = false, percent = false, afterDigits = false;
    bool pendingComma = false;
    for (std::size_t i = 0; i < section.size(); ++i)
    {
        const char c = section[i];
        std::string literal;
        // A backslash takes the next character as it stands. One at the very end of the section
        // has nothing to escape and is printed itself.
        if (c == '\\' && i + 1 < section.size())
            literal = section[++i];
        else if (c == '\'' || c == '"')
        {
            // Quoted text is copied without reading placeholders in it. If the closing quote is
            // absent, the rest of the section is literal and the scan ends.
            const auto close = section.find(c, i + 1);
            literal =
                std::string(section.substr(i + 1, close == std::string_view::npos ? close : close - i - 1));
            i = close == std::string_view::npos ? section.size() : close;
        }
        else if (c == '0' || c == '#')
        {
            if (afterDigits)
            {
                // Digits after literals: treat the literals as part of the suffix no more.
                afterDigits = false;
            }
            // A comma switches grouping on only when another integer placeholder follows it:
            // "#,##0" groups, "0," does not.
            if (pendingComma && !seenPoint) grouping = true;
            pendingComma = false;
            seenDigit = true;
            // Before the point, a '#' that follows a '0' counts like a '0', so "0#" pads to two
            // digits, while "##0" asks for only one.
            if (seenPoint)
                (c == '0' ? fractionZeros : fractionHashes) += 1;
            else if (c == '0' || integerZeros > 0)
                integerZeros += 1;
            continue;
        }
        else if (c == '.' && !seenPoint)
        {
            seenPoint = true;
            // A point counts as the start of the number, so literals after it go to the suffix
            // even if no placeholder came before.
            seenDigit = true;
            continue;
        }
        else if (c == ',' && seenDigit && !seenPoint)
        {
            pendingComma = true;
            continue;
        }
        else if (c == '%')
        {
            // Only a flag is set here, so the value is scaled once however many percent signs
            // there are. 0.256 under "0.0%" gives 25.6 and the symbol.
            percent = true;
            literal = culture.PercentSymbol;
        }
        else
            literal = c;
        if (seenDigit)
        {
            afterDigits = true;
            suffix += literal;
        }
        else
            prefix += literal;
    }

    Number value = number;
    if (percent)
    {
        value.integral = false;
        value.magnitude = number.magnitude * 100.0;
    }
    const int maxFraction = fractionZeros + fractionHashes;
    Digits digits = DigitsOf(value, maxFraction);
    // Rounding used all the decimals the pattern allows; now zeros beyond the required ones go.
    // 1.5 under "0.0##" shrinks from "500" to "5", and 2 under "##0.##" loses its whole fraction
    // and with it the separator.
    while (static_cast<int>(digits.fraction.size()) > fractionZeros && !digits.fraction.empty() &&
           digits.fraction.back() == '0')
        digits.fraction.pop_back();
    // Without a '0' before the point a zero integer part is not written: 0.5 under "#.##" gives
    // the separator and "5" only.
    std::string integer = digits.integer == "0" && integerZeros == 0 ? "" : digits.integer;
    if (static_cast<int>(integer.size()) < integerZeros)
        integer.insert(0, static_cast<std::size_t>(integerZeros) - integer.size(), '0');
    if (grouping) integer = Group(integer, culture);
    std::string text = integer;
    if (!digits.fraction.empty()) text += culture.DecimalSeparator + digits.fraction;

    // Zero is judged after rounding, so -0.001 under "0.00;(0.00);-" ends in the third section and
    // gives "-". The nested call goes no deeper, because that section holds no ';' and so has no
    // third section of its own.
    const bool roundedToZero = IsZero(digits);
    if (roundedToZero && sections.size() > 2 && !sections[2].empty())
        return FormatCustom(Number{}, sections[2], culture, result);
    const bool minus = number.negative && !explicitNegative && !roundedToZero;
    // The minus goes before the prefix: -5 under "x0" reads "-x5".
    result = (minus ? culture.NegativeSign : "") + prefix + text + suffix;
    return true;
}

// Returns false with no message when the value is not a number; TryFormatValue supplies one.
bool FormatNumber(const FormatArgument& value, std::string_view specifier, const CultureInfo& culture,
                  std::string& result, std::string& error)
{
    const std::optional<Number> number = AsNumber(value);
    if (!number) return false;
    if (specifier.empty())
    {
        result = WithCultureSymbols(General(value), culture);
        return true;
    }
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(specifier[0])));
    const std::string_view rest = specifier.substr(1);
    // One letter with at most two digits is a standard format, such as "n0" or "F2". Everything
    // else is a custom pattern: "00", "#,##0", but also "N100" with its three digits.
    const bool standard = std::isalpha(static_cast<unsigned char>(specifier[0])) && rest.size() <= 2 &&
                          rest.find_first_not_of("0123456789") == std::string_view::npos;
    if (standard)
    {
        int precision = -1;
        // At most two digits get here, so the conversion cannot overflow or throw.
        if (!rest.empty()) precision = std::stoi(std::string(rest));
        return FormatStandard(*number, value, letter, precision, culture, result, error);
    }
    return FormatCustom(*number, specifier, culture, result);
}

// Splits the span into days and remainders, so 26 hours 30 minutes is 1 day, 2 hours, 30 minutes
// and prints as "1.02:30:00" by default. The culture plays no part.
bool FormatTimeSpan(TimeSpan span, std::string_view specifier, std::string& result, std::string& error)
{
    const bool negative = span.Ticks < 0;
    // Negated as unsigned, so the smallest tick count also has a magnitude.
    const std::uint64_t ticks =
        negative ? 0 - static_cast<std::uint64_t>(span.Ticks) : static_cast<std::uint64_t>(span.Ticks);
    const std::uint64_t days = ticks / static_cast<std::uint64_t>(TimeSpan::TicksPerDay);
    const auto hours = static_cast<int>(ticks / TimeSpan::TicksPerHour % 24);
    const auto minutes = static_cast<int>(ticks / TimeSpan::TicksPerMinute % 60);
    const auto seconds = static_cast<int>(ticks / TimeSpan::TicksPerSecond % 60);
    const auto fraction = static_cast<int>(ticks % TimeSpan::TicksPerSecond);
    if (specifier.empty() || specifier == "c" || specifier == "g" || specifier == "G")
    {
        // The sign is written only in this default form; the custom patterns below print the
        // absolute parts.
        result = negative ? "-" : "";
        if (days > 0) result += fmt::format("{}.", days);
        result += fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
        if (fraction > 0) result += fmt::format(".{:07}", fraction);
        return true;
    }
    result.clear();
    for (std::size_t i = 0; i < specifier.size();)
    {
        const char c = specifier[i];
        // A run of one letter is a single field and its length is the width: "hh" prints 2 as
        // "02", "h" as "2".
        std::size_t run = 1;
        while (i + run < specifier.size() && specifier[i + run] == c) ++run;
        switch (c)
        {
            // Days are padded to the full run, while hours, minutes and seconds are padded to two
            // digits at most.
            case 'd': result += fmt::format("{:0{}}", days, run); break;
            case 'h': result += fmt::format("{:0{}}", hours, std::min<std::size_t>(run, 2)); break;
            case 'm': result += fmt::format("{:0{}}", minutes, std::min<std::size_t>(run, 2)); break;
            case 's': result += fmt::format("{:0{}}", seconds, std::min<std::size_t>(run, 2)); break;
            case 'f':
                // Takes the leading digits and does not round: a fraction of 1234567 under "ff"
                // gives "12".
                result += fmt::format("{:07}", fraction).substr(0, std::min<std::size_t>(run, 7));
                break;
            case '\\':
                if (i + 1 >= specifier.size())
                {
                    error = "Input string was not in a correct format.";
                    return false;
                }
                result += specifier[i + 1];
                // An escape is exactly two characters long, so the position moves by two and the
                // `continue` skips the step by `run`.
                i += 2;
                continue;
            case '\'':
            case '"':
            {
                const auto close = specifier.find(c, i + 1);
                if (close == std::string_view::npos)
                {
                    error = "Input string was not in a correct format.";
                    return false;
                }
                result += specifier.substr(i + 1, close - i - 1);
                i = close + 1;
                continue;
            }
            default:
                // Time-span formats need every literal escaped.
                error = "Input string was not in a correct format.";
                return false;
        }
        i += run;
    }
    return true;
}
}  // namespace

// Strings and flags ignore the specifier. On failure `result` may already hold part of a text,
// which is why TryFormat passes a local piece.
bool TextFormatter::TryFormatValue(const FormatArgument& value, std::string_view specifier,
                                   const CultureInfo& culture, std::string& result, std::string& error)
{
    if (const auto* text = std::get_if<std::string>(&value))
    {
        result = *text;
        return true;
    }
    if (const auto* flag = std::get_if<bool>(&value))
    {
        result = *flag ? "True" : "False";
        return true;
    }
    if (const auto* span = std::get_if<TimeSpan>(&value))
        return FormatTimeSpan(*span, specifier, result, error);
    if (FormatNumber(value, specifier, culture, result, error)) return true;
    if (error.empty()) error = "Format specifier was invalid.";
    return false;
}

// Collects the text in a local string and moves it out at the end, so `result` is unchanged on
// failure. "{0,6:0.0}" with 2.5 and '.' as separator makes the piece "2.5" and pads it to "
// 2.5".
bool TextFormatter::TryFormat(std::string_view format, std::span<const FormatArgument> arguments,
                              const CultureInfo& culture, std::string& result, std::string& error)
{
    constexpr std::string_view BadFormat = "Input string was not in a correct format.";
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i)
    {
        const char c = format[i];
        if (c == '}')
        {
            if (i + 1 < format.size() && format[i + 1] == '}')
            {
                out += '}';
                ++i;
                continue;
            }
            error = BadFormat;
            return false;
        }
        if (c != '{')
        {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{')
        {
            out += '{';
            ++i;
            continue;
        }
        // {index[,alignment][:specifier]}
        std::size_t j = i + 1;
        std::size_t index = 0;
        bool anyDigit = false;
        while (j < format.size() && std::isdigit(static_cast<unsigned char>(format[j])))
        {
            index = index * 10 + static_cast<std::size_t>(format[j] - '0');
            anyDigit = true;
            // Checked after each digit, so the index stays far from overflow however many digits
            // follow.
            if (index > 1'000'000)
            {
                error = BadFormat;
                return false;
            }
            ++j;
        }
        while (j < format.size() && format[j] == ' ') ++j;
        // Besides a missing index, this stops a text that ends inside the placeholder, so reading
        // format[j] below is valid.
        if (!anyDigit || j >= format.size())
        {
            error = BadFormat;
            return false;
        }
        int alignment = 0;
        if (format[j] == ',')
        {
            ++j;
            while (j < format.size() && format[j] == ' ') ++j;
            bool leftAlign = false;
            if (j < format.size() && format[j] == '-')
            {
                leftAlign = true;
                ++j;
            }
            bool alignDigit = false;
            while (j < format.size() && std::isdigit(static_cast<unsigned char>(format[j])))
            {
                alignment = alignment * 10 + (format[j] - '0');
                alignDigit = true;
                if (alignment > 100000)
                {
                    error = BadFormat;
                    return false;
                }
                ++j;
            }
            if (!alignDigit)
            {
                error = BadFormat;
                return false;
            }
            // The sign now carries the side: a positive width pads on the left, a negative one on
            // the right.
            if (leftAlign) alignment = -alignment;
            while (j < format.size() && format[j] == ' ') ++j;
        }
        std::string specifier;
        if (j < format.size() && format[j] == ':')
        {
            ++j;
            // The specifier runs to the first '}', so it cannot contain a brace of either kind,
            // even quoted or escaped.
            while (j < format.size() && format[j] != '}')
            {
                if (format[j] == '{')
                {
                    error = BadFormat;
                    return false;
                }
                specifier += format[j++];
            }
        }
        if (j >= format.size() || format[j] != '}')
        {
            error = BadFormat;
            return false;
        }
        // Tested only once the placeholder is known to be well formed, so a syntax error is
        // reported before a bad index.
        if (index >= arguments.size())
        {
            error =
                "Index (zero based) must be greater than or equal to zero and less than the size of the "
                "argument "
                "list.";
            return false;
        }
        std::string piece;
        if (!TryFormatValue(arguments[index], specifier, culture, piece, error)) return false;
        const std::size_t width = static_cast<std::size_t>(std::abs(alignment));
        // A piece that is already wide enough is never cut. 42 under "{0,5}" gets three blanks in
        // front, under "{0,-5}" three behind.
        if (piece.size() < width)
        {
            if (alignment > 0)
                piece.insert(0, width - piece.size(), ' ');
            else
                piece.append(width - piece.size(), ' ');
        }
        out += piece;
        // Stops on the closing brace; the loop's own increment steps past it.
        i = j;
    }
    result = std::move(out);
    return true;
}

}  // namespace vexa::game
