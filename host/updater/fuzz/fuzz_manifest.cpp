// Update manifests come from the network: parsing and package selection must never crash or hang.
#include <cstddef>
#include <cstdint>

#include "manifest.hpp"
#include "version.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    auto manifest = zelvo::updater::parseManifest(text);
    zelvo::updater::compareVersions(manifest.version, "1.3.0");
    zelvo::updater::selectPackage(manifest, zelvo::updater::platformKeys("windows", "x86_64", "nsis"),
                                  [](const std::string&) {});
  } catch (const zelvo::updater::UpdaterError&) {}
  zelvo::updater::isRfc3339DateTime(text);
  return 0;
}
