#pragma once
// The updater as the host's "updater" extension: commands run on a worker thread so that the window stays
// responsive while a package downloads; replies and channel messages are handed back to the main loop.
#include <functional>
#include <memory>

#include "extensions.hpp"
#include "updater.hpp"

namespace zelvo::updater {

// Runs a task on the host's main loop (replies and channel deliveries must happen there).
using MainThreadPoster = std::function<void(std::function<void()>)>;

std::unique_ptr<zelvo::host::Extension> makeUpdaterExtension(std::shared_ptr<Updater> updater, MainThreadPoster post);

// The extension with this build's settings, libcurl and the platform's install step. Throws when the build's
// settings cannot work (bad key, endpoint that is not https), which fails the host's start-up.
std::unique_ptr<zelvo::host::Extension> makeBuiltInUpdaterExtension(std::string productName, std::string version,
                                                                    zelvo::host::DiagnosticSink log,
                                                                    MainThreadPoster post,
                                                                    std::function<void()> beforeExit);

}  // namespace zelvo::updater
