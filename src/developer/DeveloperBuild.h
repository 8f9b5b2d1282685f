#pragma once

// The developer tools exist only in a developer build (the CMake option VEXA_DEVELOPER_BUILD, on in the dev
// preset, off in the release preset). Every header of this area includes this one, so that game code
// reaching for a developer tool fails to compile in a release build instead of shipping it.
#if !defined(VEXA_DEVELOPER_BUILD) || !VEXA_DEVELOPER_BUILD
#error "the developer tools are compiled only with VEXA_DEVELOPER_BUILD"
#endif
