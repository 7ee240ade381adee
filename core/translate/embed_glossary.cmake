# Generates the C++ sources of the translator's tables: the glossary from data/glossary.tsv and the term
# and sentence rules from data/terms.tsv and data/sentences.tsv (included by core/CMakeLists.txt).
find_program(ZELVO_NODE node REQUIRED)
file(GLOB ZELVO_GLOSSARY_TABLE CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/data/*.tsv)
set(ZELVO_GLOSSARY_GENERATED ${CMAKE_BINARY_DIR}/generated/glossary_data.cpp ${CMAKE_BINARY_DIR}/generated/translate_rules_data.cpp)
# A malformed table (missing cells, wrong row count, a shorter phrase before a longer one that contains
# it, a slot missing from a translation) stops the build before it reaches the translator.
set(ZELVO_GLOSSARY_VALIDATOR ${CMAKE_CURRENT_LIST_DIR}/data/validate.mjs)
set(ZELVO_GLOSSARY_VALIDATE COMMAND ${ZELVO_NODE} ${ZELVO_GLOSSARY_VALIDATOR} ${CMAKE_CURRENT_LIST_DIR}/data)
add_custom_command(
  OUTPUT ${ZELVO_GLOSSARY_GENERATED}
  ${ZELVO_GLOSSARY_VALIDATE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND ${ZELVO_NODE} ${CMAKE_CURRENT_LIST_DIR}/embed_glossary.mjs ${CMAKE_CURRENT_LIST_DIR}/data/glossary.tsv
          ${CMAKE_BINARY_DIR}/generated/glossary_data.cpp
  COMMAND ${ZELVO_NODE} ${CMAKE_CURRENT_LIST_DIR}/embed_rules.mjs ${CMAKE_CURRENT_LIST_DIR}/data
          ${CMAKE_BINARY_DIR}/generated/translate_rules_data.cpp
  DEPENDS ${ZELVO_GLOSSARY_TABLE} ${CMAKE_CURRENT_LIST_DIR}/embed_glossary.mjs ${CMAKE_CURRENT_LIST_DIR}/embed_rules.mjs
          ${CMAKE_CURRENT_LIST_DIR}/../embed/cpp_string.mjs ${ZELVO_GLOSSARY_VALIDATOR}
  COMMENT "Validating and embedding the translator's tables"
  VERBATIM)
add_custom_target(zelvo_glossary_data DEPENDS ${ZELVO_GLOSSARY_GENERATED})
