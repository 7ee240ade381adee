/*
 * Produces quoted 'sha256-…' hash sources from the SHA-256 and Base64 of script files and of
 * inline script bodies. Inline bodies are found by a plain text scan of lowercased HTML.
 */
#include "policy_hashes.hpp"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <algorithm>
#include <cctype>

namespace zelvo::tools {
namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// True when the tag text (between "<script" and ">") carries a src attribute.
bool hasSrcAttribute(std::string_view tag) {
  const std::string t = lower(tag);
  // A src match counts only at a word start and when followed, after spaces, by =, >, / or the
  // end. So data-src and srcset do not count.
  for (std::size_t at = t.find("src"); at != std::string::npos; at = t.find("src", at + 3)) {
    const bool wordStart = at == 0 || std::isspace(static_cast<unsigned char>(t[at - 1]));
    std::size_t after = at + 3;
    while (after < t.size() && std::isspace(static_cast<unsigned char>(t[after]))) ++after;
    if (wordStart && (after >= t.size() || t[after] == '=' || t[after] == '>' || t[after] == '/')) return true;
  }
  return false;
}

}  // namespace

std::string policyHash(std::string_view content) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(content.data()), content.size(), digest);
  // 32 digest bytes encode to 44 Base64 characters, plus the NUL that EVP_EncodeBlock appends.
  unsigned char b64[4 * ((SHA256_DIGEST_LENGTH + 2) / 3) + 1];
  const int n = EVP_EncodeBlock(b64, digest, SHA256_DIGEST_LENGTH);
  return "'sha256-" + std::string(reinterpret_cast<const char*>(b64), static_cast<std::size_t>(n)) + "'";
}

std::vector<std::string> inlineScripts(std::string_view html) {
  // Positions are found in the lowered copy, but bodies are cut from the original html. Byte-wise
  // tolower keeps the length, so indexes match.
  const std::string lowered = lower(html);
  std::vector<std::string> scripts;
  std::size_t pos = 0;
  while ((pos = lowered.find("<script", pos)) != std::string::npos) {
    const std::size_t nameEnd = pos + 7;
    // Names such as <scripts, or <script followed by '/', are skipped, and the search resumes
    // after the name.
    if (nameEnd < lowered.size() && !std::isspace(static_cast<unsigned char>(lowered[nameEnd])) &&
        lowered[nameEnd] != '>') {
      pos = nameEnd;
      continue;
    }
    const std::size_t tagEnd = lowered.find('>', nameEnd);
    // An unclosed tag or a missing </script ends the scan, dropping that script and any later
    // ones.
    if (tagEnd == std::string::npos) break;
    const std::size_t close = lowered.find("</script", tagEnd + 1);
    if (close == std::string::npos) break;
    if (!hasSrcAttribute(html.substr(nameEnd, tagEnd - nameEnd)))
      scripts.emplace_back(html.substr(tagEnd + 1, close - tagEnd - 1));
    // The scan resumes after the eight characters of "</script" so the same closing tag is not
    // matched again.
    pos = close + 8;
  }
  return scripts;
}

bool isScriptFile(std::string_view key) { return key.ends_with(".js") || key.ends_with(".mjs"); }

}  // namespace zelvo::tools
