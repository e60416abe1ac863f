# The browser build's libraries, built for wasm by scripts/web-deps into a
# cache folder (LS_WEB_PREFIX). They stand in under the same target names as
# the desktop's find_package and pkg-config results, so no room's CMake file
# needs to know which build it is in.
set(LS_WEB_PREFIX "" CACHE PATH "Folder of the wasm libraries (the output of scripts/web-deps)")
if(NOT EXISTS "${LS_WEB_PREFIX}/.complete")
  message(FATAL_ERROR "LS_WEB_PREFIX='${LS_WEB_PREFIX}' holds no finished library build; run scripts/web-deps")
endif()

function(ls_web_library target)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set(libs)
  foreach(name ${ARGN})
    list(APPEND libs "${LS_WEB_PREFIX}/lib/lib${name}.a")
  endforeach()
  set_target_properties(${target} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${LS_WEB_PREFIX}/include"
    INTERFACE_LINK_LIBRARIES "${libs}")
endfunction()

# Emscripten puts its own (SDL 1) headers on the system path; ours come first.
include_directories(BEFORE "${LS_WEB_PREFIX}/include/SDL2")

ls_web_library(SQLite::SQLite3 sqlite3)
ls_web_library(box2d::box2d box2d)
# Order matters for static linking: the add-on libraries before SDL2 and FreeType.
ls_web_library(PkgConfig::SDL2 SDL2_image SDL2_ttf SDL2_mixer freetype SDL2)

# The engine's missing-object errors are C++ exceptions caught at callback
# boundaries; emscripten turns catching off unless asked.
add_compile_options(-fexceptions)
# Its clang 14 has coroutines only in std::experimental (engine/time/Coroutine.h) and says so.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)
