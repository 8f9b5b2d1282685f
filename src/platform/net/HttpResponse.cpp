/*
 * Gives each HttpError its enumerator's name as a view of a string literal, valid for the whole
 * run; a value outside the enumeration gives "?".
 */
#include "platform/net/HttpResponse.h"

namespace vexa::platform
{

std::string_view ToString(HttpError error)
{
    switch (error)
    {
        case HttpError::None: return "None";
        case HttpError::Timeout: return "Timeout";
        case HttpError::ConnectionFailed: return "ConnectionFailed";
        case HttpError::TlsFailed: return "TlsFailed";
        case HttpError::Aborted: return "Aborted";
        case HttpError::ReplyTooLarge: return "ReplyTooLarge";
        case HttpError::Other: return "Other";
    }
    return "?";
}

}  // namespace vexa::platform
