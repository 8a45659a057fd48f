# The translation keys live in one list, content/translation/keys.txt (one key
# a line). The record's fields and the look-up by name are generated from it
# as an X-macro header in the build tree, rewritten only when the list changes.
set(VERAPOLO_TRANSLATION_KEYS_FILE "${CMAKE_SOURCE_DIR}/content/translation/keys.txt")
set(VERAPOLO_GENERATED_DIR "${CMAKE_BINARY_DIR}/generated")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${VERAPOLO_TRANSLATION_KEYS_FILE}")
file(STRINGS "${VERAPOLO_TRANSLATION_KEYS_FILE}" translation_keys)
set(translation_lines "// Generated from content/translation/keys.txt; do not edit.\n")
foreach(key ${translation_keys})
  string(STRIP "${key}" key)
  if(key STREQUAL "")
    continue()
  endif()
  if(NOT key MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
    message(FATAL_ERROR "keys.txt: '${key}' is not a valid field name")
  endif()
  string(APPEND translation_lines "VERAPOLO_TRANSLATION_KEY(${key})\n")
endforeach()
file(CONFIGURE OUTPUT "${VERAPOLO_GENERATED_DIR}/core/TranslationKeys.inc" CONTENT "${translation_lines}")
