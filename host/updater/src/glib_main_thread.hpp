#pragma once
// Posting work to the GLib main loop the Linux host's window runs on.
#include "host_extension.hpp"

namespace zelvo::updater {

MainThreadPoster glibMainThreadPoster();

}  // namespace zelvo::updater
