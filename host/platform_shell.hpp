// The seam between the platform-free host and a window toolkit with a web view (WebKitGTK on Linux,
// WebView2 on Windows). The core decides; the shell shows windows, serves the app origin and carries
// bridge messages.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "diagnostics.hpp"
#include "extensions.hpp"
#include "host_config.hpp"

namespace zelvo::host {

class PlatformShell : public PlatformServices {
 public:
  // Origin the pages of the asset store are served under on this platform.
  virtual std::string appOrigin() const = 0;
  // A script added to every page before its own scripts (after the bridge object).
  virtual void addPageScript(std::string_view source) = 0;
  // Runs once the shell exists and before its event loop; an exception fails start-up.
  virtual void addSetupStep(std::function<void()> step) = 0;
  // Creates the main window, points it at the start page and runs the event loop until the window
  // closes. Returns the process exit status.
  virtual int run(const HostConfig& config, CommandRouter& router) = 0;
  // The before-exit hook: closes every window and its web view, so that the web engine writes out the
  // pages' storage, ends its helper processes and lets go of the profile's files before this process
  // exits for an installer that replaces the program. Main thread only; nothing is shown afterwards.
  virtual void releaseResources() = 0;
};

std::unique_ptr<PlatformShell> makePlatformShell(int argc, char** argv, DiagnosticSink log);

}  // namespace zelvo::host
