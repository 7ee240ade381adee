#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "error.hpp"

namespace zelvo::updater {

struct MinisignPublicKey {
  std::array<uint8_t, 8> keyId{};
  std::array<uint8_t, 32> key{};
};

struct MinisignSignature {
  bool prehashed = false;  // "ED": the signature covers BLAKE2b-512 of the file; "Ed": the file itself
  std::array<uint8_t, 8> keyId{};
  std::array<uint8_t, 64> signature{};
  std::string trustedComment;
  std::array<uint8_t, 64> globalSignature{};  // covers signature || trusted comment
};

class SignatureError : public UpdaterError {
 public:
  using UpdaterError::UpdaterError;
};

// The configured key is the base64 text of a minisign public key file (comment line + key line); the bare key
// line as printed by minisign is accepted too.
MinisignPublicKey decodePublicKey(std::string_view configured);

// Parses the four-line signature file.
MinisignSignature parseSignatureFile(std::string_view text);

// The manifest carries the signature file as base64; a value that is not base64 gets the text operators look for.
MinisignSignature decodeSignature(std::string_view base64Text);

// Checks the key id, the signature over the data (legacy or prehashed) and the global signature that binds the
// trusted comment. Throws SignatureError; returns only when all three hold.
void verifySignature(const MinisignPublicKey& key, const MinisignSignature& sig, std::span<const uint8_t> data);

// Trusted comments are tab- or space-separated "name:value" fields ("timestamp:…\tfile:…\tversion:1.4.0").
std::optional<std::string> trustedCommentField(std::string_view comment, std::string_view name);

// Standard base64 with padding; whitespace is skipped. nullopt when the text is not base64.
std::optional<std::vector<uint8_t>> decodeBase64(std::string_view text);

}  // namespace zelvo::updater
