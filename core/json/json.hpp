#pragma once
// A small JSON value, parser and writer for the engine boundary: the app hands batches of listing
// records and options to the WebAssembly module as JSON and gets JSON back. It accepts any input
// without crashing (depth and size are bounded, invalid text gives an error value) and never throws.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zelvo::json {

class Value {
 public:
  enum class Type { Null, Bool, Number, String, Array, Object };
  using Member = std::pair<std::string, Value>;

  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool b) : type_(Type::Bool), bool_(b) {}
  Value(double n) : type_(Type::Number), number_(n) {}
  Value(int n) : type_(Type::Number), number_(n) {}
  Value(std::string s) : type_(Type::String), string_(std::move(s)) {}
  Value(std::string_view s) : type_(Type::String), string_(s) {}
  Value(const char* s) : type_(Type::String), string_(s) {}

  static Value array() {
    Value v;
    v.type_ = Type::Array;
    return v;
  }
  static Value object() {
    Value v;
    v.type_ = Type::Object;
    return v;
  }

  Type type() const { return type_; }
  bool isNull() const { return type_ == Type::Null; }
  bool isBool() const { return type_ == Type::Bool; }
  bool isNumber() const { return type_ == Type::Number; }
  bool isString() const { return type_ == Type::String; }
  bool isArray() const { return type_ == Type::Array; }
  bool isObject() const { return type_ == Type::Object; }

  bool asBool() const { return bool_; }
  double asNumber() const { return number_; }
  const std::string& asString() const { return string_; }
  const std::vector<Value>& items() const { return items_; }
  const std::vector<Member>& members() const { return members_; }

  // Object member by key, nullptr when absent or not an object.
  const Value* find(std::string_view key) const;
  // The member's string, or empty when absent or not a string.
  std::string_view str(std::string_view key) const;

  Value& push(Value v);                  // arrays
  Value& set(std::string key, Value v);  // objects (replaces an existing key)
  // Objects whose keys are known to be new (taken from a map, or a whole parsed object followed by
  // dropRepeatedKeys): no look-up, so building an object of n members costs n, not n squared.
  Value& add(std::string key, Value v);
  // A key given more than once keeps its first place and its last value, as set() would have left it.
  void dropRepeatedKeys();

 private:
  Type type_ = Type::Null;
  bool bool_ = false;
  double number_ = 0;
  std::string string_;
  std::vector<Value> items_;
  std::vector<Member> members_;
};

struct ParseLimits {
  std::size_t maxDepth = 64;
};

// nullopt for anything that is not one complete JSON text.
std::optional<Value> parse(std::string_view text, ParseLimits limits = {});

std::string write(const Value& value);
void writeTo(std::string& out, const Value& value);

}  // namespace zelvo::json
