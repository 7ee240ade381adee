/*
 * Turns one request path into a complete response. resolveAsset finds the entry and contentTypeFor
 * names its type. HTML pages then pass through applySecurityPolicy with both the store-wide and
 * the page-specific script hashes.
 */
#include "asset_response.hpp"

#include "content_type.hpp"
#include "path_resolution.hpp"

namespace zelvo::host {

AssetResponse serveAsset(const AssetStore& store, std::string_view requestPath, const ServeOptions& options,
                         const DiagnosticSink& log) {
  AssetResponse r;
  r.allowOrigin = std::string(options.allowOrigin);
  ResolveResult resolved = resolveAsset(store, requestPath, log);
  // The allow-origin value is set before this, so error answers carry it too. Only a corrupt entry
  // gives 500.
  if (!resolved.asset) {
    r.status = resolved.error == ResolveError::corrupt ? 500 : 404;
    r.contentType = "text/plain; charset=utf-8";
    r.body = resolved.error == ResolveError::corrupt ? "asset corrupt" : "asset not found";
    return r;
  }
  ResolvedAsset& asset = *resolved.asset;
  r.servedKey = asset.key;
  r.contentType = std::string(contentTypeFor("/" + asset.requestedPath, asset.body));
  if (asset.key.ends_with(".html")) {
    PolicyHashes hashes;
    for (auto h : store.scriptHashes()) hashes.scripts.push_back(h);
    for (auto h : store.pageScriptHashes(asset.key)) hashes.scripts.push_back(h);
    PolicyResult policy = applySecurityPolicy(options.securityPolicy, asset.body, hashes, options.nonce);
    r.body = std::move(policy.page);
    r.securityPolicy = std::move(policy.header);
  } else {
    r.body = std::move(asset.body);
  }
  return r;
}

}  // namespace zelvo::host
