// Links the Windows install step into an executable so that every Windows API it calls resolves.
#include "install.hpp"

int main(int argc, char**) {
  auto installer = zelvo::updater::makePlatformInstaller(
      "Zelvo", [] {}, zelvo::updater::stderrLogger());
  return installer->wantsArchiveEntry(argc > 5 ? "setup.msi" : "setup.exe") ? 0 : 1;
}
