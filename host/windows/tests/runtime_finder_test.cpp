// Finding the WebView2 runtime: which registration wins, and the registry lookup itself (the test writes a
// per-user registration into its own Wine prefix or test account and removes it afterwards).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "webview2_runtime.hpp"

namespace zelvo::host::windows {
namespace {

// Each case lists registrations in lookup order and the folder runtimeFolder must return, or
// nullopt when none names a usable runtime.
TEST(RuntimeFinder, FirstUsableRegistrationWins) {
  struct Case {
    std::vector<RuntimeRegistration> registrations;
    std::optional<std::wstring> folder;
  };
  const std::vector<Case> cases{
      {{}, std::nullopt},
      {{{L"", L"C:\\A"}, {L"0.0.0.0", L"C:\\B"}}, std::nullopt},  // removed runtimes leave these behind
      {{{L"120.0.1.2", L""}}, std::nullopt},                      // a version without a place
      {{{L"", L""}, {L"120.0.1.2", L"C:\\B\\"}}, L"C:\\B\\120.0.1.2"},
      {{{L"121.0.0.1", L"C:\\Machine"}, {L"120.0.1.2", L"C:\\User"}}, L"C:\\Machine\\121.0.0.1"},
  };
  for (const auto& c : cases) EXPECT_EQ(runtimeFolder(c.registrations), c.folder);
}

TEST(RuntimeFinder, DllLiesUnderTheArchitectureFolder) {
  // The expectation is fixed to x64, while embeddedBrowserDll picks the folder from the compiler's
  // target, so this case holds for x64 builds.
  EXPECT_EQ(embeddedBrowserDll(L"C:\\R\\120.0.1.2"), L"C:\\R\\120.0.1.2\\EBWebView\\x64\\EmbeddedBrowserWebView.dll");
}

class RegisteredRuntime : public ::testing::Test {
 protected:
  // The per-user key that findRuntimeDll reads under HKEY_CURRENT_USER; TearDown deletes the whole
  // tree so no registration outlives a test.
  static constexpr wchar_t kKey[] = L"Software\\Microsoft\\EdgeUpdate\\Clients\\{F3017226-FE2A-4295-8BDF-00C3A9A7E4C5}";
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() / "zelvo-runtime-finder-test";
    // Clears what an aborted earlier run may have left before the fake runtime tree is built.
    std::filesystem::remove_all(root_);
    dll_ = root_ / "130.0.2849.5" / "EBWebView" / "x64" / "EmbeddedBrowserWebView.dll";
    std::filesystem::create_directories(dll_.parent_path());
    // The DLL only has to exist as a regular file, since findRuntimeDll checks presence and not
    // contents.
    std::ofstream(dll_) << "not a real runtime";
  }
  void TearDown() override {
    RegDeleteTreeW(HKEY_CURRENT_USER, kKey);
    std::filesystem::remove_all(root_);
  }
  void registerRuntime(const std::wstring& version) {
    const std::wstring location = root_.wstring();
    // Byte sizes include the terminating null, as REG_SZ data carries it.
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, kKey, L"pv", REG_SZ, version.c_str(),
                              static_cast<DWORD>((version.size() + 1) * sizeof(wchar_t))),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, kKey, L"location", REG_SZ, location.c_str(),
                              static_cast<DWORD>((location.size() + 1) * sizeof(wchar_t))),
              ERROR_SUCCESS);
  }
  std::filesystem::path root_;
  std::filesystem::path dll_;
};

TEST_F(RegisteredRuntime, PerUserRegistrationIsFound) {
  registerRuntime(L"130.0.2849.5");
  const auto found = findRuntimeDll();
  ASSERT_TRUE(found.has_value());
  // equivalent compares the files themselves, so differences in separators between the registry
  // path and dll_ do not matter.
  EXPECT_TRUE(std::filesystem::equivalent(*found, dll_));
}

TEST_F(RegisteredRuntime, RegistrationWithoutItsFilesIsNoRuntime) {
  registerRuntime(L"131.0.0.1");  // registered, but that version's folder is gone
  EXPECT_FALSE(findRuntimeDll().has_value());
}

TEST_F(RegisteredRuntime, EnvironmentIsNotFoundWithoutARuntime) {
  // With no registration written and the fixture's files only, createEnvironment gives up before
  // loading anything and reports file-not-found, which the shell turns into the missing-runtime
  // dialog.
  EXPECT_EQ(createEnvironment(L"C:\\unused", nullptr, nullptr), HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND));
}

}  // namespace
}  // namespace zelvo::host::windows
