#pragma once
// HS256 JSON Web Tokens: the access tokens the app reads `exp` from, and the short-lived e-mail
// verification tokens. Only HS256 is accepted on input, so an "alg":"none" token never verifies.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace zelvo::server {

class JwtSigner {
 public:
  explicit JwtSigner(std::string secret) : secret_(std::move(secret)) {}

  std::string sign(const nlohmann::json& claims) const;
  // The claims when the signature is right and `exp` (seconds) lies in the future at nowSec.
  std::optional<nlohmann::json> verify(std::string_view token, std::int64_t nowSec) const;

 private:
  std::string secret_;
};

}  // namespace zelvo::server
