// libFuzzer target for what handles untrusted text in the host: request paths (resolution, decoding,
// content type), page text and policy text (the policy builder), and bridge messages (parsing, grants).
// Input: "<request path>\0<page or message text>".
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "asset_response.hpp"
#include "bridge_protocol.hpp"
#include "command_grants.hpp"
#include "content_type.hpp"
#include "path_resolution.hpp"
#include "security_policy.hpp"

namespace zelvo::host {
const AssetStore& fixtureAssetStore();
}

using namespace zelvo::host;

namespace {

void require(bool ok) {
  if (!ok) std::abort();
}

bool isUtf8(std::string_view s) { return utf8Lossy(s) == s; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view in(reinterpret_cast<const char*>(data), size);
  const auto cut = in.find('\0');
  const std::string_view path = in.substr(0, cut);
  const std::string_view text = cut == std::string_view::npos ? in : in.substr(cut + 1);

  // Resolution: always lands on a stored key (the fixture has a start page), decoded text is UTF-8.
  const std::string normalised = normalizeRequestPath(path);
  require(isUtf8(normalised));
  const AssetResponse r =
      serveAsset(fixtureAssetStore(), path, ServeOptions{"script-src 'self'", "zelvo-app://localhost"}, {});
  require(r.status == 200);
  require(fixtureAssetStore().find(r.servedKey) != nullptr);
  require(r.securityPolicy.has_value() == r.servedKey.ends_with(".html"));
  require(r.body.find(kStyleNoncePlaceholder) == std::string::npos);
  require(!contentTypeFor(path, text).empty());

  // Policy builder over arbitrary policy and page text: every placeholder replaced, each nonce in the
  // header, and the header reads back as itself.
  int issued = 0;
  const NonceSource nonce = [&issued] { return "n" + std::to_string(++issued); };
  const PolicyHashes hashes{{"'sha256-x'"}, {}};
  const PolicyResult p = applySecurityPolicy(path, text, hashes, nonce);
  require(p.page.find(kScriptNoncePlaceholder) == std::string::npos);
  require(p.page.find(kStyleNoncePlaceholder) == std::string::npos);
  for (int i = 1; i <= issued; ++i) require(p.header.find("'nonce-n" + std::to_string(i) + "'") != std::string::npos);
  require(serializePolicy(parsePolicy(p.header)) == p.header);

  // Bridge messages: parsing never throws, grants never allow an out-of-scope opener URL.
  auto request = parseBridgeRequest(text);
  if (auto* req = std::get_if<BridgeRequest>(&request)) {
    const GrantDecision d =
        checkGrant({"main", "zelvo-app://localhost/index.html", req->command, &req->args}, "zelvo-app://localhost");
    if (d.allowed && req->command == "plugin:opener|open_url")
      require(openerUrlInScope(req->args.at("url").get<std::string>()));
    for (const auto& [key, value] : req->args.items()) (void)parseChannelId(value);
  }
  (void)originOf(path);
  return 0;
}
