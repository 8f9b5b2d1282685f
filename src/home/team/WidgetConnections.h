#pragma once

#include <utility>
#include <vector>

namespace vexa::game::home::team
{

// The connections a view keeps to the widgets it fills (rows it made, swatches, choices). A copy of the
// view, such as an instance of its template, starts with none: its widgets are its own.
template <typename TConnection>
class WidgetConnections
{
public:
    WidgetConnections() = default;
    WidgetConnections(const WidgetConnections&) {}
    WidgetConnections& operator=(const WidgetConnections&) = delete;

    void Add(TConnection connection) { _connections.push_back(std::move(connection)); }
    void Clear() { _connections.clear(); }

private:
    std::vector<TConnection> _connections;
};

}  // namespace vexa::game::home::team
