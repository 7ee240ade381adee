# zelvo.exe's resources: an icon group of seven sizes made from the application's own 512-pixel icon, the
# version record from this project's version, and the manifest.
find_program(ZELVO_CONVERT convert REQUIRED)
set(resource_dir ${CMAKE_CURRENT_BINARY_DIR}/resources)
set(ZELVO_ICON ${resource_dir}/zelvo.ico)
set(ZELVO_ICON_SOURCE ${ZELVO_SOURCE_ROOT}/bundle/pwa-512x512.png)
add_custom_command(OUTPUT ${ZELVO_ICON}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${resource_dir}
  COMMAND ${ZELVO_CONVERT} ${ZELVO_ICON_SOURCE} -background none -define icon:auto-resize=256,128,64,48,32,24,16 ${ZELVO_ICON}
  DEPENDS ${ZELVO_ICON_SOURCE}
  COMMENT "Making the application icon"
  VERBATIM)
set(ZELVO_VERSION_QUAD ${PROJECT_VERSION}.0)
set(ZELVO_MANIFEST ${resource_dir}/zelvo.manifest)
configure_file(${CMAKE_CURRENT_LIST_DIR}/zelvo.manifest ${ZELVO_MANIFEST} @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/zelvo.rc.in ${resource_dir}/zelvo.rc @ONLY)
set_source_files_properties(${resource_dir}/zelvo.rc PROPERTIES OBJECT_DEPENDS "${ZELVO_ICON};${ZELVO_MANIFEST}")
set(ZELVO_WINDOWS_RESOURCES ${resource_dir}/zelvo.rc)
