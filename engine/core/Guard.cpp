/*
 * Turns a caught exception into one error line, adding the context when it is non-empty.
 */
#include "engine/core/Guard.h"

namespace eng {

void ReportCallbackFailure(const char* context, const std::exception& e) {
  std::string line = e.what();
  if (context && *context) {
    line += " (in ";
    line += context;
    line += ")";
  }
  Log::Error(line);
}

}  // namespace eng
