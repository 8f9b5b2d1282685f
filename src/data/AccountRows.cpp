/*
 * Lists the data members of the six account and login row classes through VEXA_ROW_FIELDS, in
 * their declaration order.
 */
#include "data/AccountRows.h"

namespace vexa::game
{

// HasTeam() is computed from team_id, so it has no entry of its own.
VEXA_ROW_FIELDS(UserEntity, VEXA_FIELD(language) VEXA_FIELD(v_lang_file) VEXA_FIELD(location) VEXA_FIELD(name)
                                VEXA_FIELD(role) VEXA_FIELD(tag) VEXA_FIELD(team_id))
VEXA_ROW_FIELDS(AccountingEntity, VEXA_FIELD(v_facebook) VEXA_FIELD(v_google_play) VEXA_FIELD(v_game_center))
VEXA_ROW_FIELDS(AccountingExceptionEntity, VEXA_FIELD(code))
VEXA_ROW_FIELDS(LoginExceptionEntity, VEXA_FIELD(code) VEXA_FIELD(message))
VEXA_ROW_FIELDS(LoginTokenEntity, VEXA_FIELD(token))
VEXA_ROW_FIELDS(PreconditionExceptionEntity, VEXA_FIELD(message))

}  // namespace vexa::game
