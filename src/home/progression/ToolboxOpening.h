#pragma once

namespace vexa::game::home::progression
{

// Whether a toolbox opening is under way in this Home context: from the request for the opening overlay
// until the server's answer has been handled. The free power-up's reward counts too, since it is presented
// by the same overlay. One shared instance per Home context.
class ToolboxOpening
{
public:
    bool IsUnderWay() const { return _holds > 0; }
    void Begin() { ++_holds; }
    // Each Begin is ended once; an extra End changes nothing.
    void End()
    {
        if (_holds > 0) --_holds;
    }

private:
    int _holds = 0;
};

}  // namespace vexa::game::home::progression
