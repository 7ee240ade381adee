/*
 * Builds the page text and the Content-Security-Policy value for one serving of an HTML page. The
 * configured policy is parsed into an ordered list of directives. Each nonce placeholder in the
 * page is replaced with a fresh value from the NonceSource. The nonces and the build-time hashes
 * are added to script-src and style-src, and the list is then serialized back.
 */
#include "security_policy.hpp"

#include <algorithm>
#include <random>
#include <stdexcept>

#include "path_resolution.hpp"

#if defined(__linux__)
#include <sys/random.h>
#endif

namespace zelvo::host {
namespace {

bool isPolicySpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

std::vector<std::string> splitWords(std::string_view s) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && isPolicySpace(s[i])) ++i;
    std::size_t j = i;
    while (j < s.size() && !isPolicySpace(s[j])) ++j;
    // Runs of whitespace produce no empty words, so "a  b" splits into two words.
    if (j > i) out.emplace_back(s.substr(i, j - i));
    i = j;
  }
  return out;
}

// Replaces each occurrence of the placeholder with its own nonce and returns the nonces used.
std::vector<std::string> replacePlaceholders(std::string& page, std::string_view placeholder,
                                             const NonceSource& nonce) {
  std::vector<std::string> used;
  std::string out;
  std::size_t from = 0;
  // Searching continues in the original page after the placeholder just replaced, so inserted
  // nonces are never searched. Each occurrence calls nonce() once and gets its own value.
  for (std::size_t at = page.find(placeholder); at != std::string::npos; at = page.find(placeholder, from)) {
    out.append(page, from, at - from);
    used.push_back(nonce());
    out.append(used.back());
    from = at + placeholder.size();
  }
  // When there is no placeholder, the page is left as it was and no nonce is drawn.
  if (used.empty()) return used;
  out.append(page, from, std::string::npos);
  page = std::move(out);
  return used;
}

// Names are matched exactly, and parsePolicy has already lowercased them. A missing directive is
// appended, so it is serialized last.
std::vector<std::string>& directive(PolicyMap& policy, std::string_view name) {
  for (auto& [n, sources] : policy)
    if (n == name) return sources;
  policy.emplace_back(std::string(name), std::vector<std::string>{});
  return policy.back().second;
}

void addNoncesAndHashes(PolicyMap& policy, std::string_view name, const std::vector<std::string>& nonces,
                        const std::vector<std::string_view>& hashes) {
  if (nonces.empty() && hashes.empty()) return;
  auto& sources = directive(policy, name);
  // 'self' is added only if it is not already listed, which keeps same-origin sources allowed in a
  // directive that this step may have just created.
  if (std::find(sources.begin(), sources.end(), "'self'") == sources.end()) sources.emplace_back("'self'");
  for (const auto& n : nonces) sources.push_back("'nonce-" + n + "'");
  for (auto h : hashes) sources.emplace_back(h);
}

}  // namespace

PolicyMap parsePolicy(std::string_view policy) {
  PolicyMap out;
  std::size_t start = 0;
  // Using "<=" processes the text after the last ';'. An empty policy yields one empty segment and
  // an empty map.
  while (start <= policy.size()) {
    std::size_t end = policy.find(';', start);
    if (end == std::string_view::npos) end = policy.size();
    auto words = splitWords(policy.substr(start, end - start));
    if (!words.empty()) {
      std::string name = std::move(words.front());
      std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
      words.erase(words.begin());
      // A repeated directive is ignored by browsers; keep the first one the same way.
      bool seen = std::any_of(out.begin(), out.end(), [&](const auto& d) { return d.first == name; });
      if (!seen) out.emplace_back(std::move(name), std::move(words));
    }
    start = end + 1;
  }
  return out;
}

std::string serializePolicy(const PolicyMap& policy) {
  std::string out;
  for (const auto& [name, sources] : policy) {
    // Directives are joined by "; " and each source follows a single space, so parsing the output
    // again gives the same list.
    if (!out.empty()) out += "; ";
    out += name;
    for (const auto& s : sources) {
      out += ' ';
      out += s;
    }
  }
  return out;
}

std::string randomNonce() {
  __extension__ using Uint128 = unsigned __int128;
  Uint128 value = 0;
#if defined(__linux__)
  // A short read counts as failure, because all 16 bytes must come from the system generator.
  if (getrandom(&value, sizeof value, 0) != static_cast<ssize_t>(sizeof value))
    throw std::runtime_error("the operating system's random generator failed");
#else
  std::random_device rd;
  // Four draws from random_device are each shifted in by 32 bits to fill the 128-bit value.
  for (int i = 0; i < 4; ++i) value = (value << 32) | rd();
#endif
  std::string digits;
  // Digits are produced least significant first and then reversed. A value of zero still gives
  // "0", and the largest value gives 39 digits.
  do {
    digits.push_back(static_cast<char>('0' + static_cast<int>(value % 10)));
    value /= 10;
  } while (value != 0);
  std::reverse(digits.begin(), digits.end());
  return digits;
}

PolicyResult applySecurityPolicy(std::string_view configuredPolicy, std::string_view pageBytes,
                                 const PolicyHashes& hashes, const NonceSource& nonce) {
  PolicyResult r;
  r.page = utf8Lossy(pageBytes);
  PolicyMap policy = parsePolicy(configuredPolicy);
  // Script placeholders are replaced before style placeholders, so the script nonces are the first
  // values drawn from the source.
  const auto scriptNonces = replacePlaceholders(r.page, kScriptNoncePlaceholder, nonce);
  const auto styleNonces = replacePlaceholders(r.page, kStyleNoncePlaceholder, nonce);
  addNoncesAndHashes(policy, "script-src", scriptNonces, hashes.scripts);
  addNoncesAndHashes(policy, "style-src", styleNonces, hashes.styles);
  r.header = serializePolicy(policy);
  return r;
}

}  // namespace zelvo::host
