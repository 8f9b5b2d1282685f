/*
 * Converts between UTF-8 bytes and code points and measures text without building a string.
 * Decode, CodePointCount and Utf16Length all walk the text through Next, so they agree on where a
 * character ends and on how malformed bytes count. Encode goes the other way. Bad input becomes
 * U+FFFD in both directions instead of raising an error.
 */
#include "platform/ui/Utf8.h"

namespace vexa::platform
{
namespace
{

constexpr char32_t Replacement = 0xFFFD;

// Decodes the sequence at `pos` and moves past it.
char32_t Next(std::string_view text, std::size_t& pos)
{
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t value = 0;
    if ((lead & 0xE0) == 0xC0)
    {
        extra = 1;
        value = lead & 0x1F;
    }
    else if ((lead & 0xF0) == 0xE0)
    {
        extra = 2;
        value = lead & 0x0F;
    }
    else if ((lead & 0xF8) == 0xF0)
    {
        extra = 3;
        value = lead & 0x07;
    }
    else
    {
        return Replacement;
    }
    // A broken or cut-off sequence uses up only its lead byte, and what follows is decoded on its
    // own: E2 41 gives U+FFFD and then 'A'.
    const std::size_t start = pos;
    for (int i = 0; i < extra; ++i)
    {
        if (pos >= text.size() || (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80)
        {
            pos = start;
            return Replacement;
        }
        value = (value << 6) | (static_cast<unsigned char>(text[pos++]) & 0x3F);
    }
    // Only the shortest form is accepted: C1 81 would give 0x41, below the 0x80 where two-byte
    // forms start. A complete sequence refused here has been passed whole and counts once.
    const bool overlong =
        (extra == 1 && value < 0x80) || (extra == 2 && value < 0x800) || (extra == 3 && value < 0x10000);
    if (overlong || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return Replacement;
    return value;
}

}  // namespace

std::u32string Utf8::Decode(std::string_view text)
{
    std::u32string decoded;
    for (std::size_t pos = 0; pos < text.size();) decoded.push_back(Next(text, pos));
    return decoded;
}

std::string Utf8::Encode(char32_t codePoint)
{
    // Surrogates and values above 0x10FFFF have no UTF-8 form; replacing them first lets the
    // branches below assume a valid value.
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) codePoint = Replacement;
    std::string out;
    if (codePoint < 0x80)
    {
        out.push_back(static_cast<char>(codePoint));
    }
    else if (codePoint < 0x800)
    {
        // U+00E9 becomes C3 A9: the top bits 3 go into the lead byte and the low six, 0x29, into
        // the next.
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
    else if (codePoint < 0x10000)
    {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
    else
    {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
    return out;
}

std::string Utf8::Encode(std::u32string_view codePoints)
{
    std::string out;
    for (char32_t codePoint : codePoints) out += Encode(codePoint);
    return out;
}

std::size_t Utf8::CodePointCount(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count) Next(text, pos);
    return count;
}

std::size_t Utf8::Utf16Length(std::string_view text)
{
    std::size_t length = 0;
    // U+1F600 adds 2, as UTF-16 writes it as a surrogate pair.
    for (std::size_t pos = 0; pos < text.size();) length += Next(text, pos) >= 0x10000 ? 2 : 1;
    return length;
}

}  // namespace vexa::platform
