// Zelvo desktop host: builds the configuration, registers the extensions and runs the main window.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <future>
#include <memory>
#include <stdexcept>

#include "asset_store.hpp"
#include "command_grants.hpp"
#include "extensions.hpp"
#include "host_config.hpp"
#include "link_interception_js.h"
#include "platform_shell.hpp"
#ifdef _WIN32
#include "win32_main_thread.hpp"
#else
#include "glib_main_thread.hpp"
#endif
#include "host_extension.hpp"

using namespace zelvo::host;

// Test builds compile this program against a fixture store instead of the application bundle.
#ifndef ZELVO_ASSET_STORE
#define ZELVO_ASSET_STORE compiledAssetStore
#endif
namespace zelvo::host {
const AssetStore& ZELVO_ASSET_STORE();
}

int main(int argc, char** argv) {
  const DiagnosticSink log = stderrSink();
  std::unique_ptr<PlatformShell> shell = makePlatformShell(argc, argv, log);
#ifdef ZELVO_HOST_DEV_SERVER
  const std::string devServer = ZELVO_HOST_DEV_SERVER;
#else
  const std::string devServer;
#endif
  CommandRouter router(devServer.empty() ? shell->appOrigin() : originOf(devServer), log);
  router.add(makeAppExtension({std::string(kProductName), std::string(kProductVersion), std::string(kAppIdentifier)}));

  // The opener opens links on click: its page script routes new-window links to the desktop.
  router.add(makeOpenerExtension());
  shell->addPageScript(resources::link_interception);
  router.add(makeProcessExtension());
  shell->addSetupStep([&router, &shell, log] {
#ifdef _WIN32
    const auto post = zelvo::host::windows::win32MainThreadPoster();
#else
    const auto post = zelvo::updater::glibMainThreadPoster();
#endif
    // The installer step runs on a worker thread; the windows belong to the main loop, so the hook waits
    // there until they are released.
    auto beforeExit = [post, shell = shell.get()] {
      auto released = std::make_shared<std::promise<void>>();
      post([shell, released] {
        shell->releaseResources();
        released->set_value();
      });
      released->get_future().wait();
    };
    auto updater = zelvo::updater::makeBuiltInUpdaterExtension(std::string(kProductName), std::string(kProductVersion),
                                                               log, post, beforeExit);
    if (auto error = router.add(std::move(updater))) throw std::runtime_error("cannot register the updater: " + *error);
  });

  ConfigOutcome outcome = buildConfigOnThread([&] {
    HostConfig config = buildHostConfig(ZELVO_ASSET_STORE(), shell->appOrigin(), ZELVO_BACKEND_ORIGIN);
    config.devServerUrl = devServer;
    return config;
  });
  if (std::holds_alternative<ThreadStartFailure>(outcome)) {
    std::fputs("fatal: unable to create thread with 8MiB stack\n", stderr);
    std::abort();
  }
  if (const auto* error = std::get_if<std::string>(&outcome)) {
    std::fprintf(stderr, "error: the generated configuration of Zelvo failed during creation: %s\n", error->c_str());
    return 101;
  }
  return shell->run(std::get<HostConfig>(outcome), router);
}
