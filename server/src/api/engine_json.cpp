#include "api/engine_json.hpp"

#include <cmath>

#include "util/json_depth.hpp"

namespace zelvo::server::api {
namespace {

using zelvo::json::Value;

Value toEngineAt(const nlohmann::json& j, std::size_t depth) {
  if (depth > kMaxJsonDepth) return Value();
  switch (j.type()) {
    case nlohmann::json::value_t::boolean: return Value(j.get<bool>());
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float: return Value(j.get<double>());
    case nlohmann::json::value_t::string: return Value(j.get_ref<const std::string&>());
    case nlohmann::json::value_t::array: {
      Value out = Value::array();
      for (const auto& item : j) out.push(toEngineAt(item, depth + 1));
      return out;
    }
    case nlohmann::json::value_t::object: {
      Value out = Value::object();
      // nlohmann keeps an object's keys unique (a sorted map), so no look-up per key is needed.
      for (auto it = j.begin(); it != j.end(); ++it) out.add(it.key(), toEngineAt(it.value(), depth + 1));
      return out;
    }
    default: return Value();
  }
}

nlohmann::json number(double n) {
  // Exactly representable whole numbers (|n| <= 2^53) keep an integer form.
  if (std::isfinite(n) && std::trunc(n) == n && std::fabs(n) <= 9007199254740992.0) return static_cast<std::int64_t>(n);
  return n;
}

nlohmann::json fromEngineAt(const Value& v, std::size_t depth) {
  if (depth > kMaxJsonDepth) return nullptr;
  switch (v.type()) {
    case Value::Type::Bool: return v.asBool();
    case Value::Type::Number: return number(v.asNumber());
    case Value::Type::String: return v.asString();
    case Value::Type::Array: {
      nlohmann::json out = nlohmann::json::array();
      for (const auto& item : v.items()) out.push_back(fromEngineAt(item, depth + 1));
      return out;
    }
    case Value::Type::Object: {
      nlohmann::json out = nlohmann::json::object();
      for (const auto& [key, member] : v.members()) out[key] = fromEngineAt(member, depth + 1);
      return out;
    }
    case Value::Type::Null: break;
  }
  return nullptr;
}

}  // namespace

Value toEngine(const nlohmann::json& value) { return toEngineAt(value, 0); }

nlohmann::json fromEngine(const Value& value) { return fromEngineAt(value, 0); }

}  // namespace zelvo::server::api
