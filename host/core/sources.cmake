# Sources of the platform-free host core, shared by the Linux build (host/CMakeLists.txt) and the Windows
# cross build (host/windows/CMakeLists.txt).
set(ZELVO_HOST_CORE_SOURCES
  core/asset_store.cpp
  core/asset_response.cpp
  core/bridge_protocol.cpp
  core/command_grants.cpp
  core/content_type.cpp
  core/default_policy.cpp
  core/diagnostics.cpp
  core/extensions.cpp
  core/host_config.cpp
  core/navigation_policy.cpp
  core/path_resolution.cpp
  core/security_policy.cpp)
list(TRANSFORM ZELVO_HOST_CORE_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/../)
