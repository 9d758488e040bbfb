set(DUNCREST_BUILD_NUMBER 0 CACHE STRING "The build server's number for this build; 0 for a local one")

# duncrest_build_records(<source>): tells one source file which version is being built, and how.
function(duncrest_build_records source)
  math(EXPR version_code "${PROJECT_VERSION_MAJOR} * 100 + ${PROJECT_VERSION_MINOR}")
  set(compiler "${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}")
  set_property(SOURCE ${source} PROPERTY COMPILE_DEFINITIONS
    DUNCREST_BUNDLE_VERSION="${PROJECT_VERSION}"
    DUNCREST_BUNDLE_VERSION_CODE="${version_code}"
    DUNCREST_ITEM_NAME="${PROJECT_NAME}${CMAKE_SYSTEM_NAME}"
    DUNCREST_BUILD_NUMBER="${DUNCREST_BUILD_NUMBER}"
    DUNCREST_BUILD_PARAMETERS="Build Type: ${CMAKE_BUILD_TYPE},Compiler: ${compiler}")
endfunction()
