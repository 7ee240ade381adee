#pragma once
// Small wrappers over libsodium: random identifiers, digests and password hashing.
#include <string>
#include <string_view>

namespace zelvo::server::crypto {

// Must be called once before any other function (idempotent).
void initialise();

// n random bytes from the system CSPRNG, hex encoded (2n characters).
std::string randomHex(std::size_t bytes);
// n random bytes, URL-safe base64 without padding.
std::string randomToken(std::size_t bytes);
// A uniformly random number of `digits` decimal digits, zero padded.
std::string randomDigits(int digits);

std::string sha256Hex(std::string_view data);
std::string hmacSha256(std::string_view key, std::string_view data);  // raw 32 bytes

std::string base64UrlEncode(std::string_view raw);
bool base64UrlDecode(std::string_view text, std::string& out);
bool base64Decode(std::string_view text, std::string& out);  // standard alphabet, padding optional

bool constantTimeEqual(std::string_view a, std::string_view b);

enum class PasswordCost { Interactive, Minimal };
// argon2id in the self-describing encoded form (parameters travel with the hash).
std::string hashPassword(std::string_view password, PasswordCost cost);
bool verifyPassword(std::string_view encodedHash, std::string_view password);

}  // namespace zelvo::server::crypto
