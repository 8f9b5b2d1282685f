#include "race/view/RaceViewBindings.h"

#include "platform/ioc/Injector.h"
#include "race/view/CameraController.h"

namespace vexa::game::race::view
{

void RaceViewBindings::Bind(vexa::platform::Injector& injector)
{
    injector.Bind<logic::ICameraController>().To<CameraController>().ToSingleton();
}

}  // namespace vexa::game::race::view
