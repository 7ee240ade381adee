#pragma once
// Posting work to the thread that runs the Win32 message loop (the window and its web view live there).
#include "host_extension.hpp"

namespace zelvo::host::windows {

// Call on the main thread before the message loop starts; tasks posted afterwards from any thread run
// there, in order, while the loop runs.
zelvo::updater::MainThreadPoster win32MainThreadPoster();

}  // namespace zelvo::host::windows
