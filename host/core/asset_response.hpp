// One answer to an asset request of the app origin: resolution, content type, policy. Shared by the
// desktop host's scheme handler and zelvo-asset-server so both serve exactly the same way.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "asset_store.hpp"
#include "diagnostics.hpp"
#include "security_policy.hpp"

namespace zelvo::host {

struct AssetResponse {
  int status = 200;       // 200, or 404 "asset not found", 500 for a corrupt entry
  std::string servedKey;  // "/index.html"
  std::string contentType;
  std::string body;
  std::optional<std::string> securityPolicy;  // HTML only
  std::string allowOrigin;
};

struct ServeOptions {
  std::string_view securityPolicy;  // the configured policy
  std::string_view allowOrigin;     // value of Access-Control-Allow-Origin
  NonceSource nonce = randomNonce;
};

AssetResponse serveAsset(const AssetStore& store, std::string_view requestPath, const ServeOptions& options,
                         const DiagnosticSink& log);

}  // namespace zelvo::host
