#pragma once

namespace vexa::platform
{
class Injector;
}

namespace vexa::game::home::shop
{

// What the shop area adds to each Home context: the purchase controller behind the shell's interface and
// the announcement of a failed offer fetch.
class ShopBindings
{
public:
    static void Bind(vexa::platform::Injector& injector);
};

}  // namespace vexa::game::home::shop
