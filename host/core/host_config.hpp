// The host configuration, built once at start-up on its own thread (8 MiB stack) and then read only.
#pragma once
#include <functional>
#include <string>
#include <variant>

#include "asset_store.hpp"

namespace zelvo::host {

inline constexpr std::string_view kProductName = "Zelvo";
inline constexpr std::string_view kProductVersion = "1.3.0";
inline constexpr std::string_view kAppIdentifier = "jp.zelvo.app.desktop";
inline constexpr std::string_view kMainWindowLabel = "main";
inline constexpr std::size_t kConfigThreadStackSize = 0x800000;

struct WindowSettings {
  std::string label{kMainWindowLabel};
  std::string title{kProductName};
  double width = 1360, height = 860;
  double minWidth = 960, minHeight = 640;
  bool centred = true;
  bool resizable = true;
};

struct HostConfig {
  std::string productName{kProductName};
  std::string version{kProductVersion};
  std::string identifier{kAppIdentifier};
  std::string appOrigin;  // "zelvo-app://localhost" (Linux) or "http://zelvo.localhost" (Windows)
  std::string startPage = "index.html";
  // Development builds only: pages come from this server (the Vite dev server) instead of the asset
  // store, and its origin takes the app origin's place for the command grants.
  std::string devServerUrl;
  WindowSettings window;
  std::string securityPolicy;
  const AssetStore* assets = nullptr;
};

// Throws std::runtime_error when the store cannot carry the application (no start page, no policy).
HostConfig buildHostConfig(const AssetStore& store, std::string appOrigin, std::string backendOrigin);

struct ThreadStartFailure {};
using ConfigOutcome = std::variant<HostConfig, std::string, ThreadStartFailure>;

// Runs builder on a thread with an 8 MiB stack named for configuration creation and joins it. A
// builder exception becomes the string alternative; a thread that cannot be created, ThreadStartFailure.
ConfigOutcome buildConfigOnThread(const std::function<HostConfig()>& builder,
                                  std::size_t stackSize = kConfigThreadStackSize);

}  // namespace zelvo::host
