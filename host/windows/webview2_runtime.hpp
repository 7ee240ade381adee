// Finding and starting the installed WebView2 runtime without the vendor's loader library, the way its
// documentation describes the loader doing it: the runtime's version is registered under the EdgeUpdate
// client key {F3017226-FE2A-4295-8BDF-00C3A9A7E4C5} (value "pv", per machine or per user), and the runtime
// folder of that version holds EBWebView\<arch>\EmbeddedBrowserWebView.dll, whose exported entry point
// creates the environment. A fixed-version runtime named by WEBVIEW2_BROWSER_EXECUTABLE_FOLDER (the
// documented override) comes first.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "webview2.hpp"

namespace zelvo::host::windows {

// One place a runtime may be registered, as read from the registry.
struct RuntimeRegistration {
  std::wstring version;   // "pv": "120.0.2210.144"; empty or "0.0.0.0" when the runtime was removed
  std::wstring location;  // "location": the Application folder that holds one folder per version
};

// The first registration that names a runtime ("pv" set and not 0.0.0.0, with a location), in the order
// given: 64-bit machine key, machine key, per-user key. Platform-free so that it can be tested anywhere.
std::optional<std::wstring> runtimeFolder(const std::vector<RuntimeRegistration>& registrations);

// Where EmbeddedBrowserWebView.dll lies inside a runtime folder for this process's architecture.
std::wstring embeddedBrowserDll(const std::wstring& runtimeFolder);

// Reads the registrations (and the override) from this machine; empty when no runtime is installed.
std::optional<std::wstring> findRuntimeDll();

// Loads the runtime and starts creating an environment whose user data lives in userDataFolder.
// Returns HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND) when no runtime is installed (the caller shows the
// missing-runtime dialog), another failure when the runtime is there but cannot be used.
HRESULT createEnvironment(const std::wstring& userDataFolder, webview2::ICoreWebView2EnvironmentOptions* options,
                          webview2::ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* handler);

}  // namespace zelvo::host::windows
