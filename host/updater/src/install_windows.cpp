// Windows install step: the verified installer takes over. It is started through the shell and this process
// exits at once, so that the installer can replace the program's files and start the new version itself.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <fstream>
#include <random>

#include "error.hpp"
#include "install.hpp"

namespace zelvo::updater {

namespace {

std::wstring widen(std::string_view text) {
  if (text.empty()) return {};
  int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring out(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n);
  return out;
}

std::string narrow(std::wstring_view text) {
  if (text.empty()) return {};
  int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
  return out;
}

bool endsWithNoCase(std::string_view text, std::string_view suffix) {
  if (text.size() < suffix.size()) return false;
  for (size_t i = 0; i < suffix.size(); ++i) {
    char a = text[text.size() - suffix.size() + i];
    if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
    if (a != suffix[i]) return false;
  }
  return true;
}

// Windows Installer packages are OLE compound files.
bool looksLikeMsi(const std::vector<uint8_t>& b) {
  static const uint8_t magic[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
  return b.size() >= 8 && std::equal(magic, magic + 8, b.begin());
}

// Quotes one argument so that CommandLineToArgvW gives it back unchanged.
std::wstring quoteArgument(const std::wstring& arg) {
  if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) return arg;
  std::wstring out = L"\"";
  size_t backslashes = 0;
  for (wchar_t c : arg) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    out.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    out += c;
  }
  out.append(backslashes * 2, L'\\');
  return out + L"\"";
}

// This program's own arguments, handed on so that the new version starts the way this one was started.
std::vector<std::wstring> ownArguments() {
  std::vector<std::wstring> args;
  int count = 0;
  LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!argv) return args;
  for (int i = 1; i < count; ++i) args.emplace_back(argv[i]);
  LocalFree(argv);
  return args;
}

std::wstring freshTempDirectory(const std::wstring& prefix) {
  wchar_t base[MAX_PATH + 1];
  DWORD n = GetTempPathW(MAX_PATH + 1, base);
  if (n == 0 || n > MAX_PATH) throw UpdaterError("cannot find the temporary directory");
  std::random_device random;
  for (int attempt = 0; attempt < 32; ++attempt) {
    wchar_t suffix[16];
    std::swprintf(suffix, 16, L"%08x", static_cast<unsigned>(random()));
    std::wstring dir = std::wstring(base) + prefix + suffix;
    if (CreateDirectoryW(dir.c_str(), nullptr)) return dir;
    if (GetLastError() != ERROR_ALREADY_EXISTS) break;
  }
  throw UpdaterError("cannot create a temporary directory for the installer");
}

std::string shellErrorReason(INT_PTR code) {
  switch (code) {
    case 0:
    case SE_ERR_OOM: return "the system is out of memory or resources";
    case SE_ERR_SHARE: return "a sharing violation occurred";
    case SE_ERR_NOASSOC:
    case SE_ERR_ASSOCINCOMPLETE: return "no application is associated with the installer";
    case SE_ERR_DDEBUSY:
    case SE_ERR_DDEFAIL:
    case SE_ERR_DDETIMEOUT: return "the DDE transaction failed";
    case SE_ERR_DLLNOTFOUND: return "the specified DLL was not found";
    case SE_ERR_FNF: return "the installer file was not found";
    case SE_ERR_PNF: return "the installer's directory was not found";
    case SE_ERR_ACCESSDENIED: return "access to the installer was denied";
    default: return "an unknown error occurred";
  }
}

class ShellInstaller final : public Installer {
 public:
  ShellInstaller(std::string productName, std::function<void()> beforeExit, Logger log)
      : product_(std::move(productName)),
        beforeExit_(std::move(beforeExit)),
        log_(log ? std::move(log) : stderrLogger()) {}

  bool wantsArchiveEntry(std::string_view name) const override {
    return endsWithNoCase(name, ".exe") || endsWithNoCase(name, ".msi");
  }

  void install(const InstallRequest& request) override {
    const bool msi = endsWithNoCase(request.fileName, ".msi") || looksLikeMsi(request.bytes);
    std::wstring dir = freshTempDirectory(widen(product_ + "-" + request.version + "-updater-"));
    std::wstring installer =
        dir + L"\\" + widen(product_ + "-" + request.version + "-installer") + (msi ? L".msi" : L".exe");
    {
      std::ofstream out(std::filesystem::path(installer), std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(request.bytes.data()),
                static_cast<std::streamsize>(request.bytes.size()));
      out.close();
      if (!out) throw UpdaterError("cannot write the installer to " + narrow(installer));
    }

    std::wstring file, parameters;
    std::vector<std::wstring> args = ownArguments();
    if (msi) {
      wchar_t root[MAX_PATH];
      DWORD n = GetEnvironmentVariableW(L"SYSTEMROOT", root, MAX_PATH);
      std::wstring systemRoot = (n > 0 && n < MAX_PATH) ? std::wstring(root, n) : L"C:\\Windows";
      file = systemRoot + L"\\System32\\msiexec.exe";
      std::wstring launchArgs;
      for (const auto& a : args) launchArgs += (launchArgs.empty() ? L"" : L" ") + quoteArgument(a);
      // Inside an MSI property value a double quote is written twice.
      std::wstring escaped;
      for (wchar_t c : launchArgs) escaped += c == L'"' ? std::wstring(L"\"\"") : std::wstring(1, c);
      parameters = L"/i " + quoteArgument(installer) + L" /passive /promptrestart AUTOLAUNCHAPP=True LAUNCHAPPARGS=\"" +
                   escaped + L"\"";
    } else {
      file = installer;
      parameters = L"/P /R /UPDATE /ARGS";
      for (const auto& a : args) parameters += L" " + quoteArgument(a);
    }

    log_(LogLevel::Debug, "running on_before_exit hook");
    if (beforeExit_) beforeExit_();
    log_(LogLevel::Debug, "Executing updater " + narrow(file) + " with parameters: " + narrow(parameters));
    auto result =
        reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, L"open", file.c_str(), parameters.c_str(), nullptr, SW_SHOW));
    if (result > 32) {
      std::fflush(nullptr);
      ExitProcess(0);
    }
    throw UpdaterError("ShellExecuteW failed with code " + std::to_string(result) + ": " + shellErrorReason(result));
  }

 private:
  std::string product_;
  std::function<void()> beforeExit_;
  Logger log_;
};

}  // namespace

std::unique_ptr<Installer> makeShellInstaller(std::string productName, std::function<void()> beforeExit, Logger log) {
  return std::make_unique<ShellInstaller>(std::move(productName), std::move(beforeExit), std::move(log));
}

std::unique_ptr<Installer> makePlatformInstaller(std::string productName, std::function<void()> beforeExit,
                                                 Logger log) {
  return makeShellInstaller(std::move(productName), std::move(beforeExit), std::move(log));
}

}  // namespace zelvo::updater
