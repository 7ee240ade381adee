// Maps a request of the app origin to an asset-store key, with the fallbacks that let the application's
// own router handle in-app routes: "/privacy" → "/privacy.html", "/m/abc" → "/index.html".
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "asset_store.hpp"
#include "diagnostics.hpp"

namespace zelvo::host {

// Steps 1-3: drop query and fragment, one trailing "/", percent-decode (malformed escapes stay as they
// are, bytes that are not UTF-8 become U+FFFD), empty → "index.html", else without the leading "/".
std::string normalizeRequestPath(std::string_view requestPath);

// Bytes as UTF-8, each byte that does not start a valid sequence replaced by U+FFFD.
std::string utf8Lossy(std::string_view bytes);

// Percent-decoding with lossy UTF-8 conversion, exposed for the tests and the fuzzer.
std::string percentDecodeLossy(std::string_view in);

struct ResolvedAsset {
  std::string requestedPath;  // normalised request path, without leading "/" ("privacy")
  std::string key;            // store key finally served ("/privacy.html")
  std::string body;           // decompressed bytes
};

enum class ResolveError { notFound, corrupt };

struct ResolveResult {
  std::optional<ResolvedAsset> asset;
  ResolveError error = ResolveError::notFound;
};

// Steps 4-6. Each fallback writes a debug diagnostic; a miss of "index.html" itself writes an error.
ResolveResult resolveAsset(const AssetStore& store, std::string_view requestPath, const DiagnosticSink& log);

}  // namespace zelvo::host
