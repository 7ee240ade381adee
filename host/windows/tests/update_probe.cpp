// Drives the updater's Windows install path without a web view (Wine has no WebView2 runtime): the same
// Updater, WinHTTP client, signature check and shell installer that zelvo.exe's "updater" extension uses,
// against the update server named on the command line.
//   zelvo-update-probe.exe ORIGIN PUBLIC_KEY_BASE64 CURRENT_VERSION [ARGS FOR THE NEW VERSION…]
// Prints the offer and each download event on standard output. On success the installer has been started
// and the probe exits with status 0 from inside the install step, as the program does; any failure prints
// "error: …" and exits with status 1.
#include <cstdio>
#include <memory>

#include "build_settings.hpp"
#include "install.hpp"
#include "updater.hpp"
#include "winhttp_client.hpp"

int main(int argc, char** argv) {
  using namespace zelvo::updater;
  if (argc < 4) {
    std::fputs("usage: zelvo-update-probe ORIGIN PUBLIC_KEY_BASE64 CURRENT_VERSION\n", stderr);
    return 2;
  }
  const std::string origin = argv[1];
  UpdaterSettings settings = buildSettings(argv[3]);
  settings.endpoints = {origin + "/api/desktop-updates/{{target}}/{{arch}}/{{current_version}}",
                        origin + "/downloads/latest.json"};
  settings.publicKey = argv[2];
  settings.allowLoopbackHttp = true;
  Logger log = [](LogLevel, const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
  };
  try {
    auto http = makeWinHttpClient({settings.allowLoopbackHttp});
    auto installer = makePlatformInstaller(
        "Zelvo",
        [] {
          std::puts("before-exit hook");
          std::fflush(stdout);
        },
        log);
    Updater updater(settings, std::move(http), std::move(installer), log);
    const nlohmann::json offer = updater.check();
    std::printf("offer %s\n", offer.dump().c_str());
    std::fflush(stdout);
    if (offer.is_null()) return 0;
    updater.downloadAndInstall(offer["rid"].get<uint64_t>(), [](const nlohmann::json& event) {
      std::printf("event %s\n", event.dump().c_str());
      std::fflush(stdout);
    });
    std::puts("installed without handing over");  // the Windows install step never returns on success
    return 1;
  } catch (const std::exception& e) {
    std::printf("error: %s\n", e.what());
    return 1;
  }
}
