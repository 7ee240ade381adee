// Signatures and keys are decoded before anything is trusted: the decoder must survive any input.
#include <cstddef>
#include <cstdint>

#include "minisign.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  using namespace zelvo::updater;
  try {
    auto sig = parseSignatureFile(text);
    trustedCommentField(sig.trustedComment, "version");
  } catch (const UpdaterError&) {}
  try {
    decodeSignature(text);
  } catch (const UpdaterError&) {}
  try {
    decodePublicKey(text);
  } catch (const UpdaterError&) {}
  return 0;
}
