#include "minisign.hpp"

#include <sodium.h>

#include <cstring>

namespace zelvo::updater {

namespace {

constexpr size_t kKeyBlobSize = 2 + 8 + 32;
constexpr size_t kSigBlobSize = 2 + 8 + 64;
constexpr std::string_view kTrustedPrefix = "trusted comment: ";

std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    auto nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (nl == std::string_view::npos) break;
    text.remove_prefix(nl + 1);
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

void ensureSodium() {
  if (sodium_init() < 0) throw SignatureError("the signature library could not be initialised");
}

std::string keyIdHex(const std::array<uint8_t, 8>& id) {
  // minisign prints key ids as the little-endian 64-bit number in upper-case hex.
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (int i = 7; i >= 0; --i) {
    out += digits[id[i] >> 4];
    out += digits[id[i] & 15];
  }
  return out;
}

}  // namespace

std::optional<std::vector<uint8_t>> decodeBase64(std::string_view text) {
  std::vector<uint8_t> out(text.size() / 4 * 3 + 3);
  size_t len = 0;
  const char* end = nullptr;
  if (sodium_base642bin(out.data(), out.size(), text.data(), text.size(), " \t\r\n", &len, &end,
                        sodium_base64_VARIANT_ORIGINAL) != 0 ||
      end != text.data() + text.size())
    return std::nullopt;
  out.resize(len);
  return out;
}

MinisignPublicKey decodePublicKey(std::string_view configured) {
  auto outer = decodeBase64(configured);
  if (!outer) throw SignatureError("the updater public key is not valid base64");
  std::vector<uint8_t> blob;
  if (outer->size() == kKeyBlobSize) {
    blob = std::move(*outer);
  } else {
    std::string_view file(reinterpret_cast<const char*>(outer->data()), outer->size());
    auto lines = splitLines(file);
    auto keyLine = lines.size() >= 2 ? lines[1] : (lines.size() == 1 ? lines[0] : std::string_view{});
    auto inner = decodeBase64(keyLine);
    if (!inner) throw SignatureError("the updater public key file does not hold a base64 key line");
    blob = std::move(*inner);
  }
  if (blob.size() != kKeyBlobSize || blob[0] != 'E' || blob[1] != 'd')
    throw SignatureError("the updater public key is not an Ed25519 minisign key");
  MinisignPublicKey key;
  std::memcpy(key.keyId.data(), blob.data() + 2, 8);
  std::memcpy(key.key.data(), blob.data() + 10, 32);
  return key;
}

MinisignSignature parseSignatureFile(std::string_view text) {
  auto lines = splitLines(text);
  if (lines.size() != 4)
    throw SignatureError("a minisign signature file has four lines, this one has " + std::to_string(lines.size()));
  auto blob = decodeBase64(lines[1]);
  if (!blob || blob->size() != kSigBlobSize)
    throw SignatureError("the signature line of the signature file is malformed");
  MinisignSignature sig;
  if ((*blob)[0] == 'E' && (*blob)[1] == 'd') {
    sig.prehashed = false;
  } else if ((*blob)[0] == 'E' && (*blob)[1] == 'D') {
    sig.prehashed = true;
  } else {
    throw SignatureError("unsupported signature algorithm");
  }
  std::memcpy(sig.keyId.data(), blob->data() + 2, 8);
  std::memcpy(sig.signature.data(), blob->data() + 10, 64);
  if (lines[2].substr(0, kTrustedPrefix.size()) != kTrustedPrefix)
    throw SignatureError("the signature file has no trusted comment");
  sig.trustedComment = std::string(lines[2].substr(kTrustedPrefix.size()));
  auto global = decodeBase64(lines[3]);
  if (!global || global->size() != 64) throw SignatureError("the global signature of the signature file is malformed");
  std::memcpy(sig.globalSignature.data(), global->data(), 64);
  return sig;
}

MinisignSignature decodeSignature(std::string_view base64Text) {
  auto file = decodeBase64(base64Text);
  if (!file)
    throw SignatureError("The signature " + std::string(base64Text) +
                         " could not be decoded, please check if it is a valid base64 string. The signature must be "
                         "the content of the package's .minisig file, encoded as base64.");
  return parseSignatureFile(std::string_view(reinterpret_cast<const char*>(file->data()), file->size()));
}

void verifySignature(const MinisignPublicKey& key, const MinisignSignature& sig, std::span<const uint8_t> data) {
  ensureSodium();
  if (sig.keyId != key.keyId)
    throw SignatureError("the package was signed with key " + keyIdHex(sig.keyId) + ", not with the updater key " +
                         keyIdHex(key.keyId));
  int rc;
  if (sig.prehashed) {
    unsigned char digest[crypto_generichash_BYTES_MAX];
    crypto_generichash(digest, sizeof digest, data.data(), data.size(), nullptr, 0);
    rc = crypto_sign_verify_detached(sig.signature.data(), digest, sizeof digest, key.key.data());
  } else {
    rc = crypto_sign_verify_detached(sig.signature.data(), data.data(), data.size(), key.key.data());
  }
  if (rc != 0) throw SignatureError("the package signature does not match its content");

  std::vector<uint8_t> global(sig.signature.begin(), sig.signature.end());
  global.insert(global.end(), sig.trustedComment.begin(), sig.trustedComment.end());
  if (crypto_sign_verify_detached(sig.globalSignature.data(), global.data(), global.size(), key.key.data()) != 0)
    throw SignatureError("the trusted comment of the package signature has been tampered with");
}

std::optional<std::string> trustedCommentField(std::string_view comment, std::string_view name) {
  while (!comment.empty()) {
    auto sep = comment.find_first_of(" \t");
    std::string_view field = comment.substr(0, sep);
    if (field.size() > name.size() && field.substr(0, name.size()) == name && field[name.size()] == ':')
      return std::string(field.substr(name.size() + 1));
    if (sep == std::string_view::npos) break;
    comment.remove_prefix(sep + 1);
  }
  return std::nullopt;
}

}  // namespace zelvo::updater
