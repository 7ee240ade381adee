/*
 * Tells the user that the WebView2 runtime could not be found. When ZELVO_TEST_NO_DIALOGS is
 * exactly "1", it writes three lines to standard error. Otherwise it shows a modal task dialog
 * with an error icon, an OK button and the download page as a clickable link. Clicking that link
 * opens the address with the shell's default handler.
 */
#include "missing_runtime.hpp"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace zelvo::host::windows {

namespace {

constexpr wchar_t kDownloadPage[] = L"https://developer.microsoft.com/en-us/microsoft-edge/webview2/";
constexpr char kTitle[] = "Could not find the WebView2 Runtime.";
constexpr char kOtherAccount[] =
    "You may have it installed on another user account, but it is not available for this one.";

// Only the exact value "1" turns dialogs off; "0", "true" or an unset variable leave them on.
bool dialogsOff() {
  const char* value = std::getenv("ZELVO_TEST_NO_DIALOGS");
  return value && std::strcmp(value, "1") == 0;
}

}  // namespace

void reportMissingRuntime() {
  if (dialogsOff()) {
    std::fprintf(stderr, "%s\nMake sure it is installed or download it from %ls\n%s\n", kTitle, kDownloadPage,
                 kOtherAccount);
    // Flushed at once, so the text is out before the caller returns the missing-runtime exit
    // status.
    std::fflush(stderr);
    return;
  }
  // The anchor markup becomes a link only because TDF_ENABLE_HYPERLINKS is set below; the HREF
  // text is what the callback receives.
  const std::wstring content = std::wstring(L"Make sure it is installed or download it from <A HREF=\"") +
                               kDownloadPage + L"\">" + kDownloadPage +
                               L"</A>\n\nYou may have it installed on another user account, but it is "
                               L"not available for this one.";
  TASKDIALOGCONFIG config{};
  config.cbSize = sizeof config;
  config.dwFlags = TDF_ENABLE_HYPERLINKS;
  config.pszWindowTitle = L"Zelvo";
  config.pszMainIcon = TD_ERROR_ICON;
  config.pszMainInstruction = L"Could not find the WebView2 Runtime.";
  config.pszContent = content.c_str();
  config.dwCommonButtons = TDCBF_OK_BUTTON;
  // A captureless lambda converts to the plain function pointer this field takes; for
  // TDN_HYPERLINK_CLICKED, lParam points to the clicked HREF string.
  config.pfCallback = [](HWND, UINT msg, WPARAM, LPARAM lParam, LONG_PTR) -> HRESULT {
    if (msg == TDN_HYPERLINK_CLICKED)
      ShellExecuteW(nullptr, L"open", reinterpret_cast<LPCWSTR>(lParam), nullptr, nullptr, SW_SHOWNORMAL);
    return S_OK;
  };
  // Blocks until the dialog is closed, so content outlives the call; the result and the pressed
  // button are ignored.
  TaskDialogIndirect(&config, nullptr, nullptr, nullptr);
}

}  // namespace zelvo::host::windows
