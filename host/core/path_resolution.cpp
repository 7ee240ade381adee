/*
 * Turns a raw request path of the app origin into an asset-store key and the decompressed asset.
 * normalizeRequestPath cuts off the query and fragment and one trailing slash, then
 * percent-decodes through percentDecodeLossy, which passes its bytes to utf8Lossy, so the returned
 * path is always valid UTF-8. resolveAsset then tries four keys in a fixed order and returns the
 * first one the store holds.
 */
#include "path_resolution.hpp"

#include <array>

namespace zelvo::host {
namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Length of the valid UTF-8 sequence starting at s[i], or 0 when it is not valid (overlong forms,
// surrogates and code points above U+10FFFF are invalid too).
std::size_t validUtf8Length(std::string_view s, std::size_t i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) return 1;
  std::size_t len;
  unsigned char lo = 0x80, hi = 0xBF;
  // Lead bytes 0xC0 and 0xC1 are left out because they can only start overlong two-byte forms.
  if (b0 >= 0xC2 && b0 <= 0xDF) len = 2;
  else if (b0 >= 0xE0 && b0 <= 0xEF) {
    len = 3;
    // Narrowing the second byte rejects overlong three-byte forms after 0xE0 and the surrogate
    // range after 0xED.
    if (b0 == 0xE0) lo = 0xA0;
    if (b0 == 0xED) hi = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    len = 4;
    // Likewise 0xF0 needs at least 0x90 (not overlong), and 0xF4 allows at most 0x8F, which keeps
    // the code point at or below U+10FFFF.
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;
  } else return 0;
  if (i + len > s.size()) return 0;
  for (std::size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    // Only the byte right after the lead has the narrowed bounds; later continuation bytes use the
    // plain 0x80..0xBF range.
    const unsigned char l = k == 1 ? lo : 0x80, h = k == 1 ? hi : 0xBF;
    if (b < l || b > h) return 0;
  }
  return len;
}

}  // namespace

std::string utf8Lossy(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    if (std::size_t n = validUtf8Length(bytes, i)) {
      out.append(bytes.substr(i, n));
      i += n;
    } else {
      out.append("\xEF\xBF\xBD");  // U+FFFD
      // Skipping a single byte lets the following bytes be tried again as starts. For example,
      // "\xE2\x82A" gives two U+FFFD and then "A".
      ++i;
    }
  }
  return out;
}

std::string percentDecodeLossy(std::string_view in) {
  std::string bytes;
  bytes.reserve(in.size());
  for (std::size_t i = 0; i < in.size(); ++i) {
    // An escape needs two more characters, so a trailing "%" or "%2" is copied as it is.
    if (in[i] == '%' && i + 2 < in.size()) {
      const int hi = hexValue(in[i + 1]), lo = hexValue(in[i + 2]);
      if (hi >= 0 && lo >= 0) {
        bytes.push_back(static_cast<char>(hi * 16 + lo));
        i += 2;
        continue;
      }
    }
    bytes.push_back(in[i]);
  }
  return utf8Lossy(bytes);
}

std::string normalizeRequestPath(std::string_view requestPath) {
  std::string_view p = requestPath;
  if (auto cut = p.find_first_of("?#"); cut != std::string_view::npos) p = p.substr(0, cut);
  // Only one slash is removed, and it is removed before decoding: "/docs/" becomes "docs", and "/"
  // becomes empty and maps to "index.html".
  if (!p.empty() && p.back() == '/') p.remove_suffix(1);
  std::string decoded = percentDecodeLossy(p);
  if (decoded.empty()) return "index.html";
  if (decoded.front() == '/') decoded.erase(0, 1);
  return decoded;
}

ResolveResult resolveAsset(const AssetStore& store, std::string_view requestPath, const DiagnosticSink& log) {
  const std::string path = normalizeRequestPath(requestPath);
  // For "privacy" the keys tried are "/privacy", "/privacy.html", "/privacy/index.html" and then
  // "/index.html".
  const std::array<std::string, 4> candidates{"/" + path, "/" + path + ".html", "/" + path + "/index.html",
                                              "/index.html"};
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    if (const AssetEntry* e = store.find(candidates[i])) {
      ResolveResult r;
      auto body = decompressAsset(*e);
      // A key that is found but does not decompress ends the search as corrupt; the later
      // fallbacks are not tried.
      if (!body) {
        if (log) log(LogLevel::error, "asset " + candidates[i] + " could not be decompressed");
        r.error = ResolveError::corrupt;
        return r;
      }
      r.asset = ResolvedAsset{path, candidates[i], std::move(*body)};
      return r;
    }
    if (i + 1 < candidates.size() && log)
      log(LogLevel::debug, "asset " + candidates[i] + " not found, trying " + candidates[i + 1]);
  }
  if (log)
    log(LogLevel::error, "asset not found: " + std::string(requestPath) + " (and no /index.html to fall back to)");
  return ResolveResult{};
}

}  // namespace zelvo::host
