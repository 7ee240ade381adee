# The NSIS installer, generated from zelvo.nsi.in and built with makensis: zelvo-<version>-setup.exe next to
# zelvo.exe. Included by the Windows project (host/windows/CMakeLists.txt).
find_program(ZELVO_MAKENSIS makensis REQUIRED)
set(ZELVO_APP_IDENTIFIER jp.zelvo.app.desktop)
set(ZELVO_EXE $<TARGET_FILE:zelvo>)
set(ZELVO_SETUP_EXE ${CMAKE_BINARY_DIR}/bin/zelvo-${PROJECT_VERSION}-setup.exe)
set(nsi_template ${CMAKE_CURRENT_LIST_DIR}/zelvo.nsi.in)
configure_file(${nsi_template} ${CMAKE_BINARY_DIR}/installer/zelvo.nsi.configured @ONLY)
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/installer/zelvo.nsi INPUT ${CMAKE_BINARY_DIR}/installer/zelvo.nsi.configured)
add_custom_command(OUTPUT ${ZELVO_SETUP_EXE}
  COMMAND ${ZELVO_MAKENSIS} -V2 -NOCD ${CMAKE_BINARY_DIR}/installer/zelvo.nsi
  DEPENDS zelvo ${CMAKE_BINARY_DIR}/installer/zelvo.nsi ${ZELVO_ICON} ${nsi_template}
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/installer
  COMMENT "Building the installer zelvo-${PROJECT_VERSION}-setup.exe"
  VERBATIM)
add_custom_target(zelvo_installer ALL DEPENDS ${ZELVO_SETUP_EXE})
