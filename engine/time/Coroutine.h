#pragma once
// The coroutine library types under one name, eng::co. Standard C++20 puts
// them in <coroutine>; the libc++ of clang 14 (the browser build's toolchain)
// has them only as <experimental/coroutine>, in std::experimental.
#include <version>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000
#include <experimental/coroutine>
namespace eng::co {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace eng::co
#else
#include <coroutine>
namespace eng::co {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace eng::co
#endif
