#pragma once
// UTF-8 code-point iteration and encoding.
//
// Every text that reaches the engines comes from user input or listing records, so nothing here trusts
// its input: an invalid byte sequence (stray continuation byte, overlong form, surrogate, value past
// U+10FFFF, truncated sequence) decodes to U+FFFD and iteration moves on by one byte, the same way a
// browser's TextDecoder does, so native and WebAssembly callers see the same code points.
#include <cstddef>
#include <string>
#include <string_view>

namespace zelvo::text {

inline constexpr char32_t kReplacementChar = 0xFFFD;

struct DecodedCodePoint {
  char32_t value;    // U+FFFD for an invalid sequence
  std::size_t size;  // bytes consumed, at least 1 while input remains
};

// Decodes the code point starting at `offset`; `offset` must be < text.size().
DecodedCodePoint decodeAt(std::string_view text, std::size_t offset);

// Appends the UTF-8 form of `cp` (surrogates and out-of-range values become U+FFFD).
void appendUtf8(std::string& out, char32_t cp);

std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view cps);

bool isValidUtf8(std::string_view text);

// Number of code points (invalid bytes count one each).
std::size_t codePointCount(std::string_view text);

// The longest prefix of at most `maxBytes` bytes that does not end inside a multi-byte sequence, for
// cutting stored text to a byte budget: a split sequence is invalid UTF-8, which PostgreSQL refuses to
// store and every reader would show as U+FFFD.
std::string_view utf8Prefix(std::string_view text, std::size_t maxBytes);

// Forward iteration: for (char32_t cp : CodePoints(text)) { ... }
class CodePoints {
 public:
  explicit CodePoints(std::string_view text) : text_(text) {}

  class iterator {
   public:
    iterator(std::string_view text, std::size_t offset) : text_(text), offset_(offset) { load(); }
    char32_t operator*() const { return current_.value; }
    std::size_t offset() const { return offset_; }
    std::size_t size() const { return current_.size; }
    iterator& operator++() {
      offset_ += current_.size;
      load();
      return *this;
    }
    bool operator==(const iterator& other) const { return offset_ == other.offset_; }
    bool operator!=(const iterator& other) const { return offset_ != other.offset_; }

   private:
    void load() { current_ = offset_ < text_.size() ? decodeAt(text_, offset_) : DecodedCodePoint{0, 0}; }
    std::string_view text_;
    std::size_t offset_;
    DecodedCodePoint current_{0, 0};
  };

  iterator begin() const { return {text_, 0}; }
  iterator end() const { return {text_, text_.size()}; }

 private:
  std::string_view text_;
};

}  // namespace zelvo::text
