// The four libsodium functions the update verifier calls, on libgcrypt for Windows builds: Debian ships
// libgcrypt built for mingw-w64 but not libsodium. The declarations are libsodium's own headers, so the
// verifier compiles unchanged; the results are checked against libsodium by the same signature tests.
#include <sodium.h>

#include <gcrypt.h>

#include <cstring>
#include <mutex>

namespace {

int base64Value(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

extern "C" {

int sodium_init(void) {
  static std::once_flag once;
  static bool ready = false;
  std::call_once(once, [] {
    ready = gcry_check_version(nullptr) != nullptr;
    if (ready) {
      gcry_control(GCRYCTL_DISABLE_SECMEM, 0);
      gcry_control(GCRYCTL_INITIALIZATION_FINISHED, 0);
    }
  });
  return ready ? 0 : -1;
}

// The original alphabet with padding, as the verifier asks for; characters in `ignore` are skipped. A
// character outside the alphabet, missing or misplaced padding, or leftover bits that are not zero stop the
// decoding with -1 (the verifier then refuses the text).
int sodium_base642bin(unsigned char* const bin, const size_t bin_maxlen, const char* const b64, const size_t b64_len,
                      const char* const ignore, size_t* const bin_len, const char** const b64_end, const int variant) {
  if (variant != sodium_base64_VARIANT_ORIGINAL) return -1;
  size_t out = 0, padding = 0, symbols = 0;
  unsigned acc = 0, accBits = 0;
  size_t i = 0;
  for (; i < b64_len; ++i) {
    const unsigned char c = static_cast<unsigned char>(b64[i]);
    if (ignore && c != 0 && std::strchr(ignore, c)) continue;
    if (c == '=') {
      ++padding;
      ++symbols;
      continue;
    }
    const int v = base64Value(c);
    if (v < 0 || padding > 0) return -1;
    ++symbols;
    acc = (acc << 6) | static_cast<unsigned>(v);
    accBits += 6;
    if (accBits >= 8) {
      accBits -= 8;
      if (out >= bin_maxlen) return -1;
      bin[out++] = static_cast<unsigned char>((acc >> accBits) & 0xFF);
    }
  }
  if (symbols % 4 != 0 || padding > 2 || accBits > 4 || (acc & ((1u << accBits) - 1)) != 0) return -1;
  if (padding != (accBits == 0 ? 0u : accBits == 4 ? 2u : 1u)) return -1;
  if (bin_len) *bin_len = out;
  if (b64_end) *b64_end = b64 + i;
  return 0;
}

// Unkeyed BLAKE2b with the full 64-byte digest: what minisign's prehashed signatures sign.
int crypto_generichash(unsigned char* out, size_t outlen, const unsigned char* in, unsigned long long inlen,
                       const unsigned char* key, size_t keylen) {
  if (outlen != 64 || (key && keylen) || sodium_init() != 0) return -1;
  gcry_md_hash_buffer(GCRY_MD_BLAKE2B_512, out, in, static_cast<size_t>(inlen));
  return 0;
}

// Ed25519 (RFC 8032, pure): the 64-byte signature R||S over the message with the 32-byte public key.
int crypto_sign_verify_detached(const unsigned char* sig, const unsigned char* m, unsigned long long mlen,
                                const unsigned char* pk) {
  if (sodium_init() != 0) return -1;
  gcry_sexp_t key = nullptr, signature = nullptr, data = nullptr;
  int rc = -1;
  if (gcry_sexp_build(&key, nullptr, "(public-key (ecc (curve Ed25519) (flags eddsa) (q %b)))", 32, pk) == 0 &&
      gcry_sexp_build(&signature, nullptr, "(sig-val (eddsa (r %b) (s %b)))", 32, sig, 32, sig + 32) == 0 &&
      gcry_sexp_build(&data, nullptr, "(data (flags eddsa) (hash-algo sha512) (value %b))", static_cast<int>(mlen),
                      m) == 0)
    rc = gcry_pk_verify(signature, data, key) == 0 ? 0 : -1;
  gcry_sexp_release(key);
  gcry_sexp_release(signature);
  gcry_sexp_release(data);
  return rc;
}

}  // extern "C"
