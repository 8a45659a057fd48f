# Compiler options shared by every target of the project.
add_library(verapolo_options INTERFACE)
target_compile_options(verapolo_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor)
if(VERAPOLO_WERROR)
  target_compile_options(verapolo_options INTERFACE -Werror)
endif()
# No include path here: each library has an include root of its own layer
# (cmake/IncludeRoots.cmake); the programs at the top take the source root.
add_library(verapolo_source_root INTERFACE)
target_include_directories(verapolo_source_root INTERFACE "${CMAKE_SOURCE_DIR}")

if(VERAPOLO_SANITIZE STREQUAL "address")
  # A UB report ends the program, so the test that met it fails.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
elseif(VERAPOLO_SANITIZE STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
elseif(NOT VERAPOLO_SANITIZE STREQUAL "")
  message(FATAL_ERROR "VERAPOLO_SANITIZE must be empty, address or thread")
endif()

# The fuzz build (scripts/fuzz.sh, clang): every object carries libFuzzer's
# coverage hooks under ASan and UBSan; tests/fuzz links the fuzzers.
option(VERAPOLO_FUZZ "Build the libFuzzer targets of tests/fuzz (clang)" OFF)
if(VERAPOLO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VERAPOLO_FUZZ needs clang (CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Registers a target that writes into the assets root.
function(verapolo_asset_target target)
  set_property(GLOBAL APPEND PROPERTY VERAPOLO_ASSET_TARGETS ${target})
endfunction()
