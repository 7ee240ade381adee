/*
 * Holds JSON values as a tagged record with one field per kind, reads text into them by recursive
 * descent and writes them back as compact text. Objects keep members in insertion order in a
 * vector, so lookups scan linearly. The parser appends members without lookups and removes
 * repeated keys once per object. The parser keeps one position in the input, and every rule
 * advances it past what it accepted. Any failure returns false up to parse(), which then yields
 * nullopt, while writing walks the tree recursively into one output string.
 */
#include "json/json.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>

#include "json/decimal.hpp"
#include "text/utf8.hpp"

namespace zelvo::json {

// A linear scan that returns the first member with this key; after dropRepeatedKeys each key
// appears once.
const Value* Value::find(std::string_view key) const {
  if (type_ != Type::Object) return nullptr;
  for (const auto& m : members_)
    if (m.first == key) return &m.second;
  return nullptr;
}

std::string_view Value::str(std::string_view key) const {
  const Value* v = find(key);
  return v && v->isString() ? std::string_view(v->string_) : std::string_view();
}

Value& Value::push(Value v) {
  // A value of another kind is first replaced by an empty array, discarding what it held.
  if (type_ != Type::Array) *this = array();
  items_.push_back(std::move(v));
  return items_.back();
}

Value& Value::set(std::string key, Value v) {
  if (type_ != Type::Object) *this = object();
  // An existing key keeps its place and takes the new value; only a new key is appended.
  for (auto& m : members_)
    if (m.first == key) return m.second = std::move(v);
  members_.emplace_back(std::move(key), std::move(v));
  return members_.back().second;
}

Value& Value::add(std::string key, Value v) {
  if (type_ != Type::Object) *this = object();
  members_.emplace_back(std::move(key), std::move(v));
  return members_.back().second;
}

void Value::dropRepeatedKeys() {
  const std::size_t n = members_.size();
  if (n < 2) return;
  bool repeated = false;
  // Declared outside both branches so that the rebuilding pass below can reuse it.
  std::unordered_map<std::string_view, std::size_t> first;
  if (n <= 16) {  // most objects are small records: comparing pairs is cheaper than a hash map
    for (std::size_t i = 1; i < n && !repeated; ++i)
      for (std::size_t j = 0; j < i && !repeated; ++j) repeated = members_[i].first == members_[j].first;
  } else {
    first.reserve(n);
    for (std::size_t i = 0; i < n && !repeated; ++i) repeated = !first.emplace(members_[i].first, i).second;
  }
  if (!repeated) return;
  // The large branch stops at the first repeat and leaves a partial map, which must not carry into
  // the pass below.
  first.clear();
  std::vector<Member> kept;
  kept.reserve(n);  // no reallocation: the map's keys view the kept members' strings
  for (auto& m : members_) {
    if (auto at = first.find(m.first); at != first.end()) {
      // A repeated key overwrites the value at its first position, so {"a":1,"b":2,"a":3} becomes
      // {"a":3,"b":2}.
      kept[at->second].second = std::move(m.second);
      continue;
    }
    kept.push_back(std::move(m));
    first.emplace(kept.back().first, kept.size() - 1);
  }
  members_ = std::move(kept);
}

namespace {

class Parser {
 public:
  Parser(std::string_view text, ParseLimits limits) : text_(text), limits_(limits) {}

  // Succeeds only if one value parses and nothing but whitespace follows it, so "[1] 2" fails.
  std::optional<Value> run() {
    Value v;
    if (!value(v, 0)) return std::nullopt;
    skipSpace();
    if (pos_ != text_.size()) return std::nullopt;
    return v;
  }

 private:
  void skipSpace() {
    while (pos_ < text_.size() &&
           (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r'))
      ++pos_;
  }
  bool literal(std::string_view word) {
    if (text_.substr(pos_, word.size()) != word) return false;
    pos_ += word.size();
    return true;
  }

  bool value(Value& out, std::size_t depth) {
    // Each nested container adds one to depth, so input nested past limits_.maxDepth fails before
    // the recursion can grow with the input.
    if (depth > limits_.maxDepth) return false;
    skipSpace();
    if (pos_ >= text_.size()) return false;
    switch (text_[pos_]) {
      // The comma expression assigns only after the literal matched, and the whole expression
      // still yields true.
      case 'n': return literal("null") && (out = Value(), true);
      case 't': return literal("true") && (out = Value(true), true);
      case 'f': return literal("false") && (out = Value(false), true);
      case '"': {
        std::string s;
        if (!string(s)) return false;
        out = Value(std::move(s));
        return true;
      }
      case '[': {
        ++pos_;
        out = Value::array();
        skipSpace();
        // An empty array closes at once; otherwise each element must be followed by ',' or ']'.
        if (pos_ < text_.size() && text_[pos_] == ']') return ++pos_, true;
        for (;;) {
          Value item;
          if (!value(item, depth + 1)) return false;
          out.push(std::move(item));
          skipSpace();
          if (pos_ >= text_.size()) return false;
          if (text_[pos_] == ',') {
            ++pos_;
            continue;
          }
          if (text_[pos_] == ']') return ++pos_, true;
          return false;
        }
      }
      case '{': {
        ++pos_;
        out = Value::object();
        skipSpace();
        if (pos_ < text_.size() && text_[pos_] == '}') return ++pos_, true;
        for (;;) {
          skipSpace();
          std::string key;
          // Keys must be JSON strings; whitespace was already skipped, so the quote check sees the
          // key's first byte.
          if (pos_ >= text_.size() || text_[pos_] != '"' || !string(key)) return false;
          skipSpace();
          if (pos_ >= text_.size() || text_[pos_] != ':') return false;
          ++pos_;
          Value item;
          if (!value(item, depth + 1)) return false;
          out.add(std::move(key), std::move(item));
          skipSpace();
          if (pos_ >= text_.size()) return false;
          if (text_[pos_] == ',') {
            ++pos_;
            continue;
          }
          if (text_[pos_] == '}') {
            // One pass for repeated keys instead of a look-up per member: a large object (a learner's
            // thousands of cards) would otherwise cost the square of its size.
            out.dropRepeatedKeys();
            return ++pos_, true;
          }
          return false;
        }
      }
      // Any other first byte is tried as a number, which fails unless it starts with '-' or a
      // digit.
      default: return number(out);
    }
  }

  bool number(Value& out) {
    // Checks the number's shape before converting: an optional '-', at least one integer digit,
    // digits after any '.', and digits after any exponent sign.
    const std::size_t start = pos_;
    if (pos_ < text_.size() && text_[pos_] == '-') ++pos_;
    const std::size_t digits = pos_;
    while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
    if (pos_ == digits) return false;
    if (pos_ < text_.size() && text_[pos_] == '.') {
      ++pos_;
      const std::size_t frac = pos_;
      while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
      if (pos_ == frac) return false;
    }
    if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
      ++pos_;
      if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
      const std::size_t exp = pos_;
      while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
      if (pos_ == exp) return false;
    }
    const std::string_view token = text_.substr(start, pos_ - start);
    // Most numbers on the wire are short (timestamps, scores, coordinates to a few places).
    if (auto exact = exactShortDecimal(token)) {
      out = Value(*exact);
      return true;
    }
    // Fallback for long or out-of-range forms; strtod needs a null-terminated copy because the
    // view points into the whole text.
    out = Value(std::strtod(std::string(token).c_str(), nullptr));
    return true;
  }

  static int hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }
  // Reads exactly four hex digits; pos_ moves only when all four are valid.
  bool hex4(unsigned& out) {
    if (pos_ + 4 > text_.size()) return false;
    out = 0;
    for (int i = 0; i < 4; ++i) {
      const int h = hex(text_[pos_ + i]);
      if (h < 0) return false;
      out = out * 16 + static_cast<unsigned>(h);
    }
    pos_ += 4;
    return true;
  }

  bool string(std::string& out) {
    ++pos_;  // opening quote
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (c == '"') return ++pos_, true;
      // Raw control characters must be escaped in JSON, so one inside a string fails the parse.
      if (static_cast<unsigned char>(c) < 0x20) return false;
      if (c != '\\') {
        // Copy one code point; invalid UTF-8 becomes U+FFFD so the engines only see valid text.
        const auto d = text::decodeAt(text_, pos_);
        if (d.value == text::kReplacementChar) text::appendUtf8(out, d.value);
        else out.append(text_.substr(pos_, d.size));
        pos_ += d.size;
        continue;
      }
      // A backslash at the very end of the input leaves an unfinished escape.
      if (++pos_ >= text_.size()) return false;
      const char e = text_[pos_++];
      switch (e) {
        case '"': out.push_back('"'); break;
        case '\\': out.push_back('\\'); break;
        case '/': out.push_back('/'); break;
        case 'b': out.push_back('\b'); break;
        case 'f': out.push_back('\f'); break;
        case 'n': out.push_back('\n'); break;
        case 'r': out.push_back('\r'); break;
        case 't': out.push_back('\t'); break;
        case 'u': {
          unsigned u;
          if (!hex4(u)) return false;
          char32_t cp = u;
          if (u >= 0xD800 && u <= 0xDBFF && text_.substr(pos_, 2) == "\\u") {
            // If the second escape is not a low surrogate, pos_ returns here so that escape is
            // read again on its own.
            const std::size_t save = pos_;
            pos_ += 2;
            unsigned low;
            if (hex4(low) && low >= 0xDC00 && low <= 0xDFFF) cp = 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
            else pos_ = save;
          }
          text::appendUtf8(out, cp);  // a lone surrogate becomes U+FFFD
          break;
        }
        default: return false;
      }
    }
    // The input ended before the closing quote.
    return false;
  }

  std::string_view text_;
  ParseLimits limits_;
  std::size_t pos_ = 0;
};

void writeString(std::string& out, std::string_view s) {
  out.push_back('"');
  for (char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
          out += buf;
        } else {
          out.push_back(c);
        }
    }
  }
  out.push_back('"');
}

}  // namespace

std::optional<Value> parse(std::string_view text, ParseLimits limits) { return Parser(text, limits).run(); }

void writeTo(std::string& out, const Value& v) {
  switch (v.type()) {
    case Value::Type::Null: out += "null"; break;
    case Value::Type::Bool: out += v.asBool() ? "true" : "false"; break;
    case Value::Type::Number: {
      const double n = v.asNumber();
      // JSON has no NaN or infinity, so those are written as null.
      if (!std::isfinite(n)) {
        out += "null";
        break;
      }
      char buf[32];
      // Whole numbers below 1e15 in magnitude print with no exponent or fraction: 1700000000000
      // stays as written and -0.0 prints "-0". The rest use 15 significant digits, so
      // 0.30000000000000004 is written as 0.3.
      if (n == std::floor(n) && std::fabs(n) < 1e15) std::snprintf(buf, sizeof buf, "%.0f", n);
      else std::snprintf(buf, sizeof buf, "%.15g", n);
      out += buf;
      break;
    }
    case Value::Type::String: writeString(out, v.asString()); break;
    case Value::Type::Array: {
      out.push_back('[');
      bool first = true;
      for (const auto& item : v.items()) {
        if (!first) out.push_back(',');
        first = false;
        writeTo(out, item);
      }
      out.push_back(']');
      break;
    }
    case Value::Type::Object: {
      out.push_back('{');
      bool first = true;
      for (const auto& [key, item] : v.members()) {
        if (!first) out.push_back(',');
        first = false;
        writeString(out, key);
        out.push_back(':');
        writeTo(out, item);
      }
      out.push_back('}');
      break;
    }
  }
}

std::string write(const Value& value) {
  std::string out;
  writeTo(out, value);
  return out;
}

}  // namespace zelvo::json
