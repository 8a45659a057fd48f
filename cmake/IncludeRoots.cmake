# Include roots: a folder in the build tree per library that holds links to
# the source folders the library may include, and nothing else. Sources say
# #include "core/Player.h"; with only the root of its own layer on the include
# path, a library cannot reach a folder above it.
set(VERAPOLO_INCLUDE_ROOTS "${CMAKE_BINARY_DIR}/include")

# Makes the include root <name> hold exactly the given source folders (paths
# below the source root; each is linked under its own last name) and returns
# its path in <out>.
function(verapolo_include_root name out)
  set(root "${VERAPOLO_INCLUDE_ROOTS}/${name}")
  file(MAKE_DIRECTORY "${root}")
  # Only links live here; removing one never touches the folder it points to.
  file(GLOB entries LIST_DIRECTORIES true "${root}/*")
  foreach(entry ${entries})
    if(IS_SYMLINK "${entry}")
      file(REMOVE "${entry}")
    endif()
  endforeach()
  foreach(folder ${ARGN})
    get_filename_component(link_name "${folder}" NAME)
    if(IS_DIRECTORY "${CMAKE_SOURCE_DIR}/${folder}")
      file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${folder}" "${root}/${link_name}" SYMBOLIC)
    endif()
  endforeach()
  set(${out} "${root}" PARENT_SCOPE)
endfunction()
