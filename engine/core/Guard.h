#pragma once
// The callback boundary: runs one callback, and if it meets a missing object or
// an index past the end, writes one error line naming it and carries on. What
// the callback did before the failure stays done.
#include <exception>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace eng {

void ReportCallbackFailure(const char* context, const std::exception& e);

template <class F>
bool Guarded(const char* context, F&& f) {
  try {
    f();
    return true;
  } catch (const std::exception& e) {
    ReportCallbackFailure(context, e);
    return false;
  }
}

}  // namespace eng
