/*
 * Carries calls between C++ and the page's script: the EM_JS bodies run as JavaScript, and the
 * functions below wrap them in plain C++ types. Numbers go as arguments or through heap pointers;
 * text comes back as a heap string that Taken turns into a std::string. Module.ls must be set up
 * before any call that uses it.
 */
#include "frontend/web/PageBridge.h"

#include <emscripten.h>

#include <string>
#include <vector>

#include "frontend/web/Browser.h"

// The page's script sets these up in Module.ls before the game starts (shell.js).
EM_JS(void, ls_viewport, (int* w, int* h, double* ratio), {
  const r = Module.ls.viewport();
  HEAP32[w >> 2] = r.width;
  HEAP32[h >> 2] = r.height;
  HEAPF64[ratio >> 3] = r.ratio;
});
EM_JS(void, ls_flush_storage, (), { Module.ls.flushStorage(); });
EM_JS(void, ls_first_frame, (), { Module.ls.firstFrame(); });
EM_JS(void, ls_frame_worked, (double ms), { Module.ls.frameWorked(ms); });
EM_JS(void, ls_game_ended, (int code), { Module.ls.gameEnded(code); });
EM_JS(char*, ls_page_query, (), { return allocateUTF8(location.search || ""); });
EM_JS(char*, ls_languages, (), { return allocateUTF8((navigator.languages || [navigator.language || ""]).join("\n")); });
EM_JS(char*, ls_storage_problem, (), { return allocateUTF8(Module.ls.storageProblem || ""); });

namespace fe::web {

namespace {
// Takes over a string allocated on the page's side: it is copied before the free, and null gives
// an empty string.
std::string Taken(char* s) {
  std::string out = s ? s : "";
  free(s);
  return out;
}
}  // namespace

std::string PageQuery() { return Taken(ls_page_query()); }

std::vector<std::string> BrowserLocales() {
  // The browser's tags ("pt-BR") written the way locale variables are ("pt_BR").
  std::vector<std::string> out;
  std::string tag;
  // The added newline closes the last tag: "pt-BR\nen" gives pt_BR and en. Empty lines add
  // nothing, so the list can be empty.
  for (char c : Taken(ls_languages()) + "\n") {
    if (c != '\n') {
      tag += c == '-' ? '_' : c;
    } else if (!tag.empty()) {
      out.push_back(std::move(tag));
      tag.clear();
    }
  }
  return out;
}

std::string StorageDir(std::string& problem) {
  problem = Taken(ls_storage_problem());
  // An empty problem is what counts as mounted.
  return problem.empty() ? "/data" : "";
}

namespace page {
void ViewportSize(int& cssWidth, int& cssHeight, double& pixelRatio) { ls_viewport(&cssWidth, &cssHeight, &pixelRatio); }
void FlushStorage() { ls_flush_storage(); }
void FirstFrameShown() { ls_first_frame(); }
void FrameWorked(double milliseconds) { ls_frame_worked(milliseconds); }
void GameEnded(int code) { ls_game_ended(code); }
}  // namespace page

}  // namespace fe::web
