# Makes data/ beside bin/: links to the files that the game reads while it runs.

find_file(DUNCREST_FONT Mplus2-Black.otf PATHS /usr/share/fonts/opentype/mplus /usr/local/share/fonts)
if(NOT DUNCREST_FONT)
  message(FATAL_ERROR "The font M PLUS 2 Black is missing. Install fonts-mplus, or run scripts/build.")
endif()

find_path(DUNCREST_FLAGS de.png PATHS /usr/share/iso-flags-png-320x240 NO_DEFAULT_PATH)
if(NOT DUNCREST_FLAGS)
  message(FATAL_ERROR "The country flags are missing. Install iso-flags-png-320x240, or run scripts/build.")
endif()

block()
  set(data ${PROJECT_BINARY_DIR}/data)
  file(MAKE_DIRECTORY ${data})
  # Relative, so that a checkout can be moved together with its build.
  file(RELATIVE_PATH assets ${data} ${PROJECT_SOURCE_DIR}/assets)
  file(CREATE_LINK ${assets} ${data}/assets SYMBOLIC)
  file(CREATE_LINK ${DUNCREST_FONT} ${data}/font.ttf SYMBOLIC)
  file(CREATE_LINK ${DUNCREST_FLAGS} ${data}/flags SYMBOLIC)
endblock()
