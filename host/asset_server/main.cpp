// zelvo-asset-server [--port N]: serves the compiled-in asset store over loopback HTTP through the
// host's own resolution, policy and content-type code, so browser tests exercise the real serving logic.
// Prints "http://127.0.0.1:PORT/" as its first line, then serves until it is stopped.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "asset_response.hpp"
#include "host_config.hpp"
#include "http_server.hpp"

using namespace zelvo::host;
using namespace zelvo::assetserver;

// Test builds compile this program against a fixture store instead of the application bundle.
#ifndef ZELVO_ASSET_STORE
#define ZELVO_ASSET_STORE compiledAssetStore
#endif
namespace zelvo::host {
const AssetStore& ZELVO_ASSET_STORE();
}

namespace {

int usage(const char* problem) {
  std::fprintf(stderr, "zelvo-asset-server: %s\nusage: zelvo-asset-server [--port N]   (0 or absent: a free port)\n",
               problem);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  long port = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--port") == 0 && i + 1 < argc) {
      char* end = nullptr;
      port = std::strtol(argv[++i], &end, 10);
      if (*argv[i] == '\0' || *end != '\0' || port < 0 || port > 65535)
        return usage("--port needs a number from 0 to 65535");
    } else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      return usage("serves the Zelvo asset store for tests");
    } else {
      return usage((std::string("unknown argument ") + argv[i]).c_str());
    }
  }
  try {
    const DiagnosticSink log = stderrSink();
    const AssetStore& store = ZELVO_ASSET_STORE();
    HttpServer server(static_cast<std::uint16_t>(port));
    const std::string origin = "http://127.0.0.1:" + std::to_string(server.port());
    const HostConfig config = buildHostConfig(store, origin, ZELVO_BACKEND_ORIGIN);
    std::printf("%s/\n", origin.c_str());
    std::fflush(stdout);
    server.serve([&](const HttpRequest& request) {
      AssetResponse a =
          serveAsset(store, request.target, ServeOptions{config.securityPolicy, origin, randomNonce}, log);
      HttpResponse r;
      r.status = a.status;
      r.reason = a.status == 200 ? "OK" : a.status == 404 ? "Not Found" : "Internal Server Error";
      r.headers["Content-Type"] = a.contentType;
      r.headers["Access-Control-Allow-Origin"] = a.allowOrigin;
      r.headers["Cache-Control"] = "no-store";
      if (a.securityPolicy) r.headers["Content-Security-Policy"] = *a.securityPolicy;
      r.body = std::move(a.body);
      return r;
    });
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zelvo-asset-server: %s\n", e.what());
    return 1;
  }
}
