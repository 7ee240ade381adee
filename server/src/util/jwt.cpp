#include "util/jwt.hpp"

#include "util/crypto.hpp"

namespace zelvo::server {

namespace {
const std::string& encodedHeader() {
  static const std::string header = crypto::base64UrlEncode(R"({"alg":"HS256","typ":"JWT"})");
  return header;
}
}  // namespace

std::string JwtSigner::sign(const nlohmann::json& claims) const {
  std::string unsignedPart = encodedHeader() + "." + crypto::base64UrlEncode(claims.dump());
  return unsignedPart + "." + crypto::base64UrlEncode(crypto::hmacSha256(secret_, unsignedPart));
}

std::optional<nlohmann::json> JwtSigner::verify(std::string_view token, std::int64_t nowSec) const {
  if (token.size() > 8192) return std::nullopt;
  const auto first = token.find('.');
  if (first == std::string_view::npos) return std::nullopt;
  const auto second = token.find('.', first + 1);
  if (second == std::string_view::npos || token.find('.', second + 1) != std::string_view::npos) return std::nullopt;
  std::string headerJson, payloadJson, signature;
  if (!crypto::base64UrlDecode(token.substr(0, first), headerJson)) return std::nullopt;
  if (!crypto::base64UrlDecode(token.substr(second + 1), signature)) return std::nullopt;
  const auto expected = crypto::hmacSha256(secret_, token.substr(0, second));
  if (!crypto::constantTimeEqual(expected, signature)) return std::nullopt;
  auto header = nlohmann::json::parse(headerJson, nullptr, false);
  if (!header.is_object() || header.value("alg", "") != "HS256") return std::nullopt;
  if (!crypto::base64UrlDecode(token.substr(first + 1, second - first - 1), payloadJson)) return std::nullopt;
  auto claims = nlohmann::json::parse(payloadJson, nullptr, false);
  if (!claims.is_object() || !claims.contains("exp") || !claims["exp"].is_number_integer()) return std::nullopt;
  if (claims["exp"].get<std::int64_t>() <= nowSec) return std::nullopt;
  return claims;
}

}  // namespace zelvo::server
