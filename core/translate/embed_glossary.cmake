# Generates the C++ source of the glossary table from data/glossary.tsv (included by core/CMakeLists.txt).
find_program(ZELVO_NODE node REQUIRED)
file(GLOB ZELVO_GLOSSARY_TABLE CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/data/glossary.tsv)
set(ZELVO_GLOSSARY_GENERATED ${CMAKE_BINARY_DIR}/generated/glossary_data.cpp)
# A malformed table (missing cells, wrong row count, a shorter phrase before a longer one that contains
# it) stops the build before it reaches the translator.
set(ZELVO_GLOSSARY_VALIDATE)
set(ZELVO_GLOSSARY_VALIDATOR)
if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/data/validate.mjs)
  set(ZELVO_GLOSSARY_VALIDATOR ${CMAKE_CURRENT_LIST_DIR}/data/validate.mjs)
  set(ZELVO_GLOSSARY_VALIDATE COMMAND ${ZELVO_NODE} ${ZELVO_GLOSSARY_VALIDATOR} ${CMAKE_CURRENT_LIST_DIR}/data)
endif()
add_custom_command(
  OUTPUT ${ZELVO_GLOSSARY_GENERATED}
  ${ZELVO_GLOSSARY_VALIDATE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND ${ZELVO_NODE} ${CMAKE_CURRENT_LIST_DIR}/embed_glossary.mjs ${CMAKE_CURRENT_LIST_DIR}/data/glossary.tsv
          ${ZELVO_GLOSSARY_GENERATED}
  DEPENDS ${ZELVO_GLOSSARY_TABLE} ${CMAKE_CURRENT_LIST_DIR}/embed_glossary.mjs ${CMAKE_CURRENT_LIST_DIR}/../embed/cpp_string.mjs ${ZELVO_GLOSSARY_VALIDATOR}
  COMMENT "Validating and embedding the glossary table"
  VERBATIM)
add_custom_target(zelvo_glossary_data DEPENDS ${ZELVO_GLOSSARY_GENERATED})
