# Generates the C++ source of the place tables from data/*.tsv (included by core/CMakeLists.txt).
find_program(ZELVO_NODE node REQUIRED)
file(GLOB ZELVO_PLACES_DATA_FILES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/data/*.tsv)
set(ZELVO_PLACES_GENERATED ${CMAKE_BINARY_DIR}/generated/places_data.cpp)
# Tables that contradict each other (a station without romanisation, an alias of two places …) stop the
# build before they reach the engines.
set(ZELVO_PLACES_VALIDATOR ${CMAKE_CURRENT_LIST_DIR}/data/validate.mjs)
set(ZELVO_PLACES_VALIDATE COMMAND ${ZELVO_NODE} ${ZELVO_PLACES_VALIDATOR} ${CMAKE_CURRENT_LIST_DIR}/data)
add_custom_command(
  OUTPUT ${ZELVO_PLACES_GENERATED}
  ${ZELVO_PLACES_VALIDATE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND ${ZELVO_NODE} ${CMAKE_CURRENT_LIST_DIR}/embed_data.mjs ${CMAKE_CURRENT_LIST_DIR}/data ${ZELVO_PLACES_GENERATED}
  DEPENDS ${ZELVO_PLACES_DATA_FILES} ${CMAKE_CURRENT_LIST_DIR}/embed_data.mjs ${CMAKE_CURRENT_LIST_DIR}/../embed/cpp_string.mjs ${ZELVO_PLACES_VALIDATOR}
  COMMENT "Validating and embedding place data tables"
  VERBATIM)
add_custom_target(zelvo_places_data DEPENDS ${ZELVO_PLACES_GENERATED})
