# The browser build's site (make web): build-web/site holds the page, the
# game's .js/.wasm, the packed pictures and font (.data), the web app
# manifest with its icons, and the service worker that keeps it all offline.
set(SITE_DIR ${PROJECT_BINARY_DIR}/site)
set(WEB_SRC ${PROJECT_SOURCE_DIR}/frontend/web/site)
set(ART_DIR ${PROJECT_BINARY_DIR}/assets/art)
set(WEB_ART_DIR ${PROJECT_BINARY_DIR}/web-art)
set(LS_WEB_FONT /usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf CACHE FILEPATH "Comic Neue Bold, packed with the pictures")
set(LS_WEB_FALLBACK_FONT /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf CACHE FILEPATH "Comfortaa Bold (the other scripts), packed with the pictures")
foreach(font LS_WEB_FONT LS_WEB_FALLBACK_FONT)
  if(NOT EXISTS ${${font}})
    message(FATAL_ERROR "${font}='${${font}}' does not exist (fonts-comic-neue, fonts-comfortaa)")
  endif()
endforeach()

add_custom_target(web_art
  COMMAND ${CMAKE_COMMAND} -DART_DIR=${ART_DIR} -DOUT_DIR=${WEB_ART_DIR} -DLOCALE_DIR=${PROJECT_BINARY_DIR}/assets/locale -DSTAMP=${WEB_ART_DIR}.stamp
          -P ${PROJECT_SOURCE_DIR}/cmake/MakeWebArt.cmake
  BYPRODUCTS ${WEB_ART_DIR}.stamp
  COMMENT "Staging the browser's pictures"
  VERBATIM)
add_dependencies(web_art art)
add_dependencies(little-surgeon web_art catalogues)

set_target_properties(little-surgeon PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${SITE_DIR})
# The fonts go where the desktop looks for them first, so the same lookup finds them;
# the catalogues go beside the pictures, where the desktop looks for them too.
target_link_options(little-surgeon PRIVATE
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=16MB -sTOTAL_STACK=1MB
  -lidbfs.js --pre-js ${WEB_SRC}/storage.js
  -sEXPORTED_FUNCTIONS=_main,_ls_probe,_ls_setting,_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=ccall
  # SDL's audio and main-loop JavaScript calls emscripten helpers that its
  # own port would have asked for (a file: make would mangle the '$' names).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/frontend/web/sdl-js-helpers.json
  "SHELL:--preload-file ${WEB_ART_DIR}@/assets/art"
  "SHELL:--preload-file ${PROJECT_BINARY_DIR}/assets/locale@/assets/locale"
  "SHELL:--preload-file ${LS_WEB_FONT}@${LS_WEB_FONT}"
  "SHELL:--preload-file ${LS_WEB_FALLBACK_FONT}@${LS_WEB_FALLBACK_FONT}")
set_property(TARGET little-surgeon APPEND PROPERTY LINK_DEPENDS ${WEB_SRC}/storage.js ${WEB_ART_DIR}.stamp)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(ICON_SVG ${PROJECT_SOURCE_DIR}/assets/art/app_icon.svg)
set(PAGE_FILES index.html shell.js style.css turn-device.svg offline.svg manifest.webmanifest sw.js.in)
set(PAGE_INPUTS)
foreach(f ${PAGE_FILES})
  list(APPEND PAGE_INPUTS ${WEB_SRC}/${f})
endforeach()
add_custom_target(site ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${SITE_DIR}/icons
  COMMAND ${RSVG_CONVERT} -w 192 -h 192 -o ${SITE_DIR}/icons/icon-192.png ${ICON_SVG}
  COMMAND ${RSVG_CONVERT} -w 512 -h 512 -o ${SITE_DIR}/icons/icon-512.png ${ICON_SVG}
  COMMAND ${CMAKE_COMMAND} -DSITE_DIR=${SITE_DIR} -DWEB_SRC=${WEB_SRC} -DART_DIR=${ART_DIR}
          -P ${PROJECT_SOURCE_DIR}/cmake/MakeSite.cmake
  DEPENDS little-surgeon ${PAGE_INPUTS} ${ICON_SVG} ${PROJECT_SOURCE_DIR}/cmake/MakeSite.cmake
  COMMENT "Assembling the site in ${SITE_DIR}"
  VERBATIM)
