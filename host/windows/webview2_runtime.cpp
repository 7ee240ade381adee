/*
 * Locates the installed WebView2 runtime's EmbeddedBrowserWebView.dll and calls its exported
 * creation function directly. findRuntimeDll first honours WEBVIEW2_BROWSER_EXECUTABLE_FOLDER.
 * Otherwise it reads "pv" and "location" from three registry keys, and runtimeFolder picks the
 * first usable registration. embeddedBrowserDll then appends the architecture path, and the result
 * counts only if it is an existing regular file. createEnvironment loads that DLL and hands the
 * options and the completion handler to its entry point.
 */
#include "webview2_runtime.hpp"

namespace zelvo::host::windows {

namespace {

constexpr wchar_t kClientKey[] = L"Microsoft\\EdgeUpdate\\Clients\\{F3017226-FE2A-4295-8BDF-00C3A9A7E4C5}";

std::wstring readString(HKEY root, const std::wstring& key, const wchar_t* name) {
  DWORD size = 0;
  // The first call only asks for the size in bytes, including the terminating null. A missing
  // value, a wrong type or less than one character yields an empty string, which runtimeFolder
  // treats as unregistered.
  if (RegGetValueW(root, key.c_str(), name, RRF_RT_REG_SZ, nullptr, nullptr, &size) != ERROR_SUCCESS ||
      size < sizeof(wchar_t))
    return {};
  std::wstring value(size / sizeof(wchar_t), L'\0');
  if (RegGetValueW(root, key.c_str(), name, RRF_RT_REG_SZ, nullptr, value.data(), &size) != ERROR_SUCCESS) return {};
  // Cuts at the first null, because the buffer includes the terminator and the value can be
  // shorter than the size first reported.
  value.resize(wcsnlen(value.c_str(), value.size()));
  return value;
}

RuntimeRegistration readRegistration(HKEY root, const std::wstring& key) {
  return {readString(root, key, L"pv"), readString(root, key, L"location")};
}

bool fileExists(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  // A directory bearing the DLL's name does not count.
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

std::optional<std::wstring> runtimeFolder(const std::vector<RuntimeRegistration>& registrations) {
  for (const auto& r : registrations) {
    if (r.version.empty() || r.version == L"0.0.0.0" || r.location.empty()) continue;
    std::wstring folder = r.location;
    // location is non-empty here, so back() is valid; "C:\R" becomes "C:\R\" before the version is
    // appended.
    if (folder.back() != L'\\') folder += L'\\';
    return folder + r.version;
  }
  return std::nullopt;
}

std::wstring embeddedBrowserDll(const std::wstring& folder) {
#if defined(__aarch64__) || defined(_M_ARM64)
  constexpr wchar_t arch[] = L"arm64";
#elif defined(__x86_64__) || defined(_M_X64)
  constexpr wchar_t arch[] = L"x64";
#else
  constexpr wchar_t arch[] = L"x86";
#endif
  std::wstring base = folder;
  if (!base.empty() && base.back() != L'\\') base += L'\\';
  return base + L"EBWebView\\" + arch + L"\\EmbeddedBrowserWebView.dll";
}

std::optional<std::wstring> findRuntimeDll() {
  wchar_t fixed[MAX_PATH];
  const DWORD n = GetEnvironmentVariableW(L"WEBVIEW2_BROWSER_EXECUTABLE_FOLDER", fixed, MAX_PATH);
  // n is 0 when the variable is unset, and MAX_PATH or more when it does not fit, so an overlong
  // override falls through to the registry.
  if (n > 0 && n < MAX_PATH) {
    std::wstring dll = embeddedBrowserDll(fixed);
    // A set override that lacks the DLL means no runtime; the registry is not consulted then.
    return fileExists(dll) ? std::optional(dll) : std::nullopt;
  }
  const std::wstring key = kClientKey;
  // Order matters: runtimeFolder takes the first usable entry, so the machine-wide keys win over
  // the per-user one.
  const std::vector<RuntimeRegistration> registrations{
      readRegistration(HKEY_LOCAL_MACHINE, L"SOFTWARE\\WOW6432Node\\" + key),
      readRegistration(HKEY_LOCAL_MACHINE, L"SOFTWARE\\" + key),
      readRegistration(HKEY_CURRENT_USER, L"Software\\" + key),
  };
  auto folder = runtimeFolder(registrations);
  if (!folder) return std::nullopt;
  std::wstring dll = embeddedBrowserDll(*folder);
  return fileExists(dll) ? std::optional(dll) : std::nullopt;
}

HRESULT createEnvironment(const std::wstring& userDataFolder, webview2::ICoreWebView2EnvironmentOptions* options,
                          webview2::ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* handler) {
  const auto dll = findRuntimeDll();
  if (!dll) return HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);
  // The runtime stays loaded for the life of the process, like the loader leaves it.
  HMODULE module = LoadLibraryExW(dll->c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  // LOAD_WITH_ALTERED_SEARCH_PATH makes the DLL's own folder the starting point for finding its
  // dependencies.
  if (!module) return HRESULT_FROM_WIN32(GetLastError());
  auto create = reinterpret_cast<webview2::CreateWebViewEnvironmentWithOptionsInternal>(
      reinterpret_cast<void*>(GetProcAddress(module, "CreateWebViewEnvironmentWithOptionsInternal")));
  if (!create) return HRESULT_FROM_WIN32(ERROR_PROC_NOT_FOUND);
  constexpr int kInstalledRuntime = 0;
  // The returned HRESULT only reports whether creation started; the environment itself reaches
  // handler later.
  return create(true, kInstalledRuntime, userDataFolder.c_str(), options, handler);
}

}  // namespace zelvo::host::windows
