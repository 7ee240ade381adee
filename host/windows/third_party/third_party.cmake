# Third-party code for the Windows build. Debian ships mingw-w64 builds of libgcrypt and zlib; the
# header-only JSON library and libsodium's declarations are the build machine's own headers, copied one by
# one (the whole /usr/include would shadow the Windows headers); the Brotli decoder is compiled here from
# Debian's source package.
set(staged ${CMAKE_BINARY_DIR}/staged-include)
foreach(item nlohmann sodium.h sodium)
  if(NOT EXISTS ${staged}/${item})
    if(NOT EXISTS /usr/include/${item})
      message(FATAL_ERROR "/usr/include/${item} is missing (nlohmann-json3-dev, libsodium-dev)")
    endif()
    file(COPY /usr/include/${item} DESTINATION ${staged})
  endif()
endforeach()
add_library(zelvo_third_party_headers INTERFACE)
target_include_directories(zelvo_third_party_headers SYSTEM INTERFACE ${staged})

set(brotli_root "" CACHE PATH "Unpacked Brotli source (fetched from Debian's source package when empty)")
if(NOT brotli_root)
  execute_process(COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/debian_source.sh brotli ${CMAKE_BINARY_DIR}/third-party
                  OUTPUT_VARIABLE fetched OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT EXISTS ${fetched}/c/dec/decode.c)
    message(FATAL_ERROR "could not unpack Debian's Brotli source package")
  endif()
  set(brotli_root ${fetched} CACHE PATH "Unpacked Brotli source (fetched from Debian's source package when empty)" FORCE)
endif()
file(GLOB brotli_sources ${brotli_root}/c/common/*.c ${brotli_root}/c/dec/*.c)
add_library(brotlidec STATIC ${brotli_sources})
target_include_directories(brotlidec SYSTEM PUBLIC ${brotli_root}/c/include)

find_library(ZELVO_GCRYPT_LIB libgcrypt.a REQUIRED)
find_library(ZELVO_GPG_ERROR_LIB libgpg-error.a REQUIRED)
find_library(ZELVO_ZLIB_LIB libz.a REQUIRED)
find_path(ZELVO_GCRYPT_INCLUDE gcrypt.h REQUIRED)
add_library(zelvo_gcrypt INTERFACE)
target_include_directories(zelvo_gcrypt SYSTEM INTERFACE ${ZELVO_GCRYPT_INCLUDE})
target_link_libraries(zelvo_gcrypt INTERFACE ${ZELVO_GCRYPT_LIB} ${ZELVO_GPG_ERROR_LIB} ws2_32)
add_library(zelvo_zlib INTERFACE)
target_link_libraries(zelvo_zlib INTERFACE ${ZELVO_ZLIB_LIB})

# GoogleTest from Debian's source copy (libgtest-dev), for the unit tests.
if(EXISTS /usr/src/googletest/CMakeLists.txt)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
endif()
