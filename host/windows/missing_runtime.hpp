#pragma once

namespace zelvo::host::windows {

// Exit status of the program when no WebView2 runtime is installed (the window cannot be created).
inline constexpr int kMissingRuntimeExitStatus = 3;

// Tells the user that the WebView2 runtime is missing, with the runtime's download page as a link. Tests
// set ZELVO_TEST_NO_DIALOGS=1: the text then goes to standard error and no window is shown.
void reportMissingRuntime();

}  // namespace zelvo::host::windows
