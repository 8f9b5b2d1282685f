#include "app/main/MainBootstrap.h"

#include "app/main/MainContext.h"

namespace vexa::game::main
{

void MainBootstrap::Start()
{
    // The headless engine streams no textures, so there is no upload buffer to size
    // (AsyncUploadBufferSizeMegabytes is what a rendering engine would get).
    StartContext<MainContext>(_services ? _services : std::make_shared<const ClientServices>());
}

}  // namespace vexa::game::main
