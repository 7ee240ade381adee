# Stages the portable headers of the third-party libraries (never the whole system include directory, whose
# Linux headers would shadow the Windows ones), then configures and builds the cross project.
set(headers ${BUILD_DIR}/third-party-include)
file(MAKE_DIRECTORY ${headers})
foreach(item sodium.h sodium curl archive.h archive_entry.h nlohmann)
  if(NOT EXISTS ${headers}/${item})
    file(COPY /usr/include/${item} DESTINATION ${headers})
  endif()
endforeach()
if(NOT EXISTS ${BUILD_DIR}/build/CMakeCache.txt)
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BUILD_DIR}/build
                          -DCMAKE_TOOLCHAIN_FILE=${SOURCE_DIR}/mingw-toolchain.cmake -DTHIRD_PARTY_HEADERS=${headers}
                          -DCMAKE_BUILD_TYPE=Release
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "configuring the Windows cross build failed")
  endif()
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR}/build -j 2 RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the Windows cross build failed")
endif()
