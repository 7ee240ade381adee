#include "build_settings.hpp"

#include "updater_build_config.hpp"

namespace zelvo::updater {

namespace {

const char* compiledArch() {
#if defined(__x86_64__) || defined(_M_X64)
  return "x86_64";
#elif defined(__aarch64__) || defined(_M_ARM64)
  return "aarch64";
#elif defined(__arm__) || defined(_M_ARM)
  return "arm";
#else
  return "x86";
#endif
}

}  // namespace

UpdaterSettings buildSettings(std::string currentVersion) {
  UpdaterSettings s;
  s.endpoints = {std::string(kUpdateServer) + "/api/desktop-updates/{{target}}/{{arch}}/{{current_version}}",
                 std::string(kUpdateServer) + "/downloads/latest.json"};
  s.publicKey = kUpdaterPublicKey;
  s.currentVersion = std::move(currentVersion);
#ifdef _WIN32
  s.target = "windows";
  s.bundleType = "nsis";
#else
  s.target = "linux";
  s.bundleType = "";  // the package is the bare host executable
#endif
  s.arch = compiledArch();
  s.allowLoopbackHttp = kAllowLoopbackHttp;
  return s;
}

std::vector<std::string> developmentBuildWarnings() {
  std::vector<std::string> warnings;
  if (kDevelopmentKey)
    warnings.emplace_back("update packages are checked against this build's development key, whose secret key lies "
                          "unencrypted in the build directory (release builds set ZELVO_UPDATER_PUBKEY)");
  if (kAllowLoopbackHttp)
    warnings.emplace_back("update servers on loopback are accepted over plain http (release builds turn "
                          "ZELVO_UPDATER_ALLOW_LOOPBACK_HTTP off)");
  return warnings;
}

}  // namespace zelvo::updater
