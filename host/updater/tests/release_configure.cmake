# Configures the updater on its own in scratch build directories, once per case, and checks that a release
# build refuses the development conveniences. Configure step only; nothing is compiled.
#   cmake -DSOURCE_DIR=<host/updater> -DBUILD_DIR=<scratch> -P release_configure.cmake
cmake_minimum_required(VERSION 3.25)
set(key "dW50cnVzdGVkIGNvbW1lbnQ6IG1pbmlzaWduIHB1YmxpYyBrZXkK")  # any text: configure does not parse it
set(cases
    "no key|-DZELVO_RELEASE=ON|FAIL|set ZELVO_UPDATER_PUBKEY"
    "loopback http|-DZELVO_RELEASE=ON,-DZELVO_UPDATER_PUBKEY=${key},-DZELVO_UPDATER_SERVER=https://updates.example,-DZELVO_UPDATER_ALLOW_LOOPBACK_HTTP=ON|FAIL|ZELVO_UPDATER_ALLOW_LOOPBACK_HTTP must be OFF"
    "plain http server|-DZELVO_RELEASE=ON,-DZELVO_UPDATER_PUBKEY=${key},-DZELVO_UPDATER_SERVER=http://updates.example|FAIL|must be an https origin"
    "complete release|-DZELVO_RELEASE=ON,-DZELVO_UPDATER_PUBKEY=${key},-DZELVO_UPDATER_SERVER=https://updates.example|PASS|")
set(index 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 options)
  list(GET fields 2 expected)
  list(LENGTH fields count)
  set(message "")
  if(count GREATER 3)
    list(GET fields 3 message)
  endif()
  string(REPLACE "," ";" options "${options}")
  math(EXPR index "${index} + 1")
  set(dir ${BUILD_DIR}/case-${index})
  file(REMOVE_RECURSE ${dir})
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${dir} -DBUILD_TESTING=OFF -DZELVO_FUZZ=OFF ${options}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(expected STREQUAL "FAIL")
    if(rc EQUAL 0)
      message(FATAL_ERROR "${name}: a release build configured although it must not:\n${out}${err}")
    endif()
    string(FIND "${err}" "${message}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${name}: configure failed, but not saying \"${message}\":\n${err}")
    endif()
  elseif(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name}: a complete release build failed to configure:\n${err}")
  endif()
  message(STATUS "${name}: ${expected} as expected")
endforeach()
file(REMOVE_RECURSE ${BUILD_DIR})
