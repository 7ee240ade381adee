// WebKitGTK 4.1 shell: one WebKitWebContext with its own persistent data manager, the custom scheme
// "zelvo-app" as the app origin, one GtkWindow + WebKitWebView per window label.
#pragma once
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "glib_handles.hpp"
#include "platform_shell.hpp"

namespace zelvo::host {

class TestControl;

inline constexpr const char* kAppScheme = "zelvo-app";
// Scheme of the bridge's command requests (ipc://localhost/invoke); the security policy allows "ipc:".
inline constexpr const char* kIpcScheme = "ipc";

class GtkShell final : public PlatformShell {
 public:
  GtkShell(int argc, char** argv, DiagnosticSink log);
  ~GtkShell() override;

  std::string appOrigin() const override { return std::string(kAppScheme) + "://localhost"; }
  void addPageScript(std::string_view source) override { pageScripts_.emplace_back(source); }
  void addSetupStep(std::function<void()> step) override { setupSteps_.push_back(std::move(step)); }
  int run(const HostConfig& config, CommandRouter& router) override;
  void releaseResources() override;

  std::optional<std::string> openExternal(const std::string& url) override;
  std::string restartProcess() override;
  void deliverToChannel(std::string_view windowLabel, std::uint32_t callbackId, const nlohmann::json& payload) override;

  struct Window {
    std::string label;
    GtkWidget* window = nullptr;
    WebKitWebView* view = nullptr;
    GtkShell* shell = nullptr;
  };
  // Creates a window with its own content manager (so bridge messages know which window sent them).
  Window& createWindow(const WindowSettings& settings, const std::string& url);
  Window* findWindow(std::string_view label);
  Window* windowOf(WebKitWebView* view);
  const HostConfig& config() const { return *config_; }
  const DiagnosticSink& log() const { return log_; }

 private:
  static void onSchemeRequest(WebKitURISchemeRequest* request, gpointer self);
  static void onIpcRequest(WebKitURISchemeRequest* request, gpointer self);
  static gboolean onDecidePolicy(WebKitWebView* view, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                 gpointer self);

  std::vector<std::string> args_;
  // The executable's path as it was at start-up: after an update has replaced the file, /proc/self/exe
  // still names the old (deleted) image, and a restart must start the new one.
  std::string executablePath_;
  DiagnosticSink log_;
  std::vector<std::string> pageScripts_;
  std::vector<std::function<void()>> setupSteps_;
  const HostConfig* config_ = nullptr;
  CommandRouter* router_ = nullptr;
  GObjectPtr<WebKitWebContext> context_;
  std::map<std::string, std::unique_ptr<Window>, std::less<>> windows_;
  std::unique_ptr<TestControl> testControl_;
};

}  // namespace zelvo::host
