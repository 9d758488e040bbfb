# duncrest_sources(<variable> [<folder>]): every source and header below a folder, by default the current one.
function(duncrest_sources variable)
  cmake_path(APPEND CMAKE_CURRENT_SOURCE_DIR ${ARGN} OUTPUT_VARIABLE folder)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  set(${variable} ${files} PARENT_SCOPE)
endfunction()

# duncrest_layer(<name> [ABOVE <layer>...]): the library made of src/<name>/.
# It may include itself and the layers it stands above, and fails to build if it includes any other.
function(duncrest_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" ABOVE)
  duncrest_sources(sources ${name})

  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.includes-checked)
  set(check ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${CMAKE_CURRENT_SOURCE_DIR}/${name} "-DALLOWED=${name};${layer_ABOVE}" -P ${check}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${sources} ${check}
    COMMENT "Checking the includes of ${name}"
    VERBATIM)

  add_library(${name} STATIC ${sources} ${stamp})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${layer_ABOVE})
  if(layer_ABOVE)
    target_precompile_headers(${name} REUSE_FROM engine)
  else()
    target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)
  endif()
endfunction()
