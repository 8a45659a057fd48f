# Compiler options shared by every target of the project.
add_library(verapolo_options INTERFACE)
target_compile_options(verapolo_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor)
if(VERAPOLO_WERROR)
  target_compile_options(verapolo_options INTERFACE -Werror)
endif()
target_include_directories(verapolo_options INTERFACE "${CMAKE_SOURCE_DIR}")

if(VERAPOLO_SANITIZE STREQUAL "address")
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
elseif(VERAPOLO_SANITIZE STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
elseif(NOT VERAPOLO_SANITIZE STREQUAL "")
  message(FATAL_ERROR "VERAPOLO_SANITIZE must be empty, address or thread")
endif()

# Adds every header/source below the given folders (relative to the source root).
function(verapolo_sources out)
  set(found "")
  foreach(dir ${ARGN})
    file(GLOB_RECURSE here CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND found ${here})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Registers a target that writes into the assets root.
function(verapolo_asset_target target)
  set_property(GLOBAL APPEND PROPERTY VERAPOLO_ASSET_TARGETS ${target})
endfunction()
