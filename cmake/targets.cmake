# The sources below `folder`. A program's main.cpp is not part of its library.
function(varnolt_sources out folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
    set(sources ${PROJECT_BINARY_DIR}/empty.cpp)
  endif()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# One folder, one library. The remaining arguments are the libraries that it stands on.
function(varnolt_library name folder)
  varnolt_sources(sources ${folder})
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# Compiles in the SVG files of `folder`: the target can include "pictures.inc", which holds one
# {"file name without .svg", "text"} row for each.
function(varnolt_embed_pictures target folder)
  file(GLOB pictures CONFIGURE_DEPENDS ${folder}/*.svg)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${pictures})
  set(rows "")
  foreach(picture IN LISTS pictures)
    get_filename_component(name ${picture} NAME_WE)
    file(READ ${picture} text)
    string(APPEND rows "{\"${name}\", R\"svg(${text})svg\"},\n")
  endforeach()
  set(generated ${CMAKE_CURRENT_BINARY_DIR}/${target}_generated)
  file(CONFIGURE OUTPUT ${generated}/pictures.inc CONTENT "@rows@" @ONLY)
  target_include_directories(${target} PRIVATE ${generated})
endfunction()
