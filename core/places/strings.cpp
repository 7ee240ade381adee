#include "places/strings.hpp"

#include "text/normalize.hpp"
#include "text/utf8.hpp"

namespace zelvo::places {

std::string replaceAll(std::string s, std::string_view from, std::string_view to) {
  if (from.empty()) return s;
  std::size_t pos = s.find(from);
  if (pos == std::string::npos) return s;
  std::string out;
  out.reserve(s.size());
  std::size_t last = 0;
  for (; pos != std::string::npos; pos = s.find(from, last)) {
    out.append(s, last, pos - last);
    out.append(to);
    last = pos + from.size();
  }
  out.append(s, last, std::string::npos);
  return out;
}

std::vector<std::string_view> split(std::string_view s, char sep) {
  std::vector<std::string_view> out;
  if (s.empty()) return out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t pos = s.find(sep, start);
    out.push_back(s.substr(start, pos == std::string_view::npos ? std::string_view::npos : pos - start));
    if (pos == std::string_view::npos) break;
    start = pos + 1;
  }
  return out;
}

std::vector<std::string> splitAny(std::string_view s, const std::vector<std::string_view>& seps) {
  std::vector<std::string> out;
  std::size_t start = 0, i = 0;
  auto flush = [&](std::size_t end) {
    std::string piece = trim(s.substr(start, end - start));
    if (!piece.empty()) out.push_back(std::move(piece));
  };
  while (i < s.size()) {
    std::size_t matched = 0;
    for (auto sep : seps)
      if (!sep.empty() && s.substr(i, sep.size()) == sep) {
        matched = sep.size();
        break;
      }
    if (matched) {
      flush(i);
      i += matched;
      start = i;
    } else {
      ++i;
    }
  }
  flush(s.size());
  return out;
}

std::string trim(std::string_view s) { return std::string(text::trimWhitespace(s)); }

std::string lower(std::string_view s) { return text::toLowerCase(s); }

std::string_view dropLastCodePoint(std::string_view s) {
  if (s.empty()) return s;
  std::size_t i = s.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
  return s.substr(0, i);
}

std::size_t lengthOf(std::string_view s) { return text::codePointCount(s); }

std::string removeBracketed(std::string_view s) {
  std::string out;
  int depth = 0;
  for (std::size_t i = 0; i < s.size();) {
    const auto d = text::decodeAt(s, i);
    if (d.value == U'(' || d.value == U'（') ++depth;
    else if ((d.value == U')' || d.value == U'）') && depth > 0) --depth;
    else if (depth == 0) out.append(s.substr(i, d.size));
    i += d.size;
  }
  return trim(out);
}

std::string dropTrailingBracket(std::string_view s) {
  std::string t = trim(s);
  if (!(endsWith(t, ")") || endsWith(t, "）"))) return t;
  const std::size_t a = t.rfind('(');
  const std::size_t b = t.rfind("（");
  std::size_t open = std::string::npos;
  if (a != std::string::npos) open = a;
  if (b != std::string::npos && (open == std::string::npos || b > open)) open = b;
  if (open == std::string::npos || open == 0) return t;
  return trim(std::string_view(t).substr(0, open));
}

std::string capitalizeFirst(std::string_view s) {
  if (s.empty()) return std::string();
  std::string out(s);
  if (out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 32);
  return out;
}

}  // namespace zelvo::places
