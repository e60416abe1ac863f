#pragma once
// Whether the front end may start threads of its own. The browser build has
// no shared memory between the page and workers, so there the same work runs
// on the main thread in small steps, behind the same interfaces.
namespace fe {
#ifdef __EMSCRIPTEN__
inline constexpr bool kWorkerThreads = false;
#else
inline constexpr bool kWorkerThreads = true;
#endif
}  // namespace fe
