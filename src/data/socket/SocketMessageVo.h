#pragma once

#include "data/socket/SocketMessageType.h"

// Lists the own members of a socket message class in wire order, after the members of its base. A frame holds
// one element per member, base members first; elements after the last member are not read.
#define VEXA_SOCKET_MEMBERS(Base, ...) \
    template <typename TVisit>         \
    void VisitMembers(TVisit& visit)   \
    {                                  \
        Base::VisitMembers(visit);     \
        visit(__VA_ARGS__);            \
    }

namespace vexa::game
{

// Base of every message of the game socket: element 0, the message type.
struct SocketMessageVo
{
    SocketMessageType sm_type{};

    template <typename TVisit>
    void VisitMembers(TVisit& visit)
    {
        visit(sm_type);
    }
};

}  // namespace vexa::game
