# Stages what the browser packs of the pictures: the two smaller steps, which
# phones and tablets draw at (the largest step stays on the desktop), and the
# icon the window asks for. file(COPY) copies only what changed; STAMP changes
# only then, so the game is relinked (and its .data repacked) only then.
file(GLOB pictures ${ART_DIR}/*@67.png ${ART_DIR}/*@33.png)
list(APPEND pictures ${ART_DIR}/app_icon.png)
list(SORT pictures)
file(MAKE_DIRECTORY ${OUT_DIR})
file(COPY ${pictures} DESTINATION ${OUT_DIR})
set(listing "")
# The catalogues are packed as they are; their changes repack too.
file(GLOB catalogues ${LOCALE_DIR}/*.mo)
foreach(p ${pictures} ${catalogues})
  file(TIMESTAMP ${p} t "%s" UTC)
  string(APPEND listing "${p} ${t}\n")
endforeach()
set(old "")
if(EXISTS ${STAMP})
  file(READ ${STAMP} old)
endif()
if(NOT old STREQUAL listing)
  file(WRITE ${STAMP} "${listing}")
endif()
