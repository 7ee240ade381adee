# Wraps a text file into a C++ header: inline constexpr std::string_view k<Name>Script = R"(...)";
file(READ ${INPUT} content)
string(MAKE_C_IDENTIFIER ${NAME} ident)
set(delim "zelvo_res")
file(WRITE ${OUTPUT}.tmp "// Generated from ${NAME}.js. Do not edit.\n#pragma once\n#include <string_view>\nnamespace zelvo::host::resources {\ninline constexpr std::string_view ${ident} = R\"${delim}(${content})${delim}\";\n}\n")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
