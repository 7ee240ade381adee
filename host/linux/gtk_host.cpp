#include <glib/gstdio.h>
#include <libsoup/soup.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "asset_response.hpp"
#include "bridge_js.h"
#include "bridge_protocol.hpp"
#include "glib_handles.hpp"
#include "gtk_shell.hpp"
#include "navigation_policy.hpp"
#include "test_control.hpp"

namespace zelvo::host {

std::unique_ptr<PlatformShell> makePlatformShell(int argc, char** argv, DiagnosticSink log) {
  return std::make_unique<GtkShell>(argc, argv, std::move(log));
}

GtkShell::GtkShell(int argc, char** argv, DiagnosticSink log) : args_(argv, argv + argc), log_(std::move(log)) {
  std::error_code error;
  auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  executablePath_ = error ? std::string("/proc/self/exe") : path.string();
}

GtkShell::~GtkShell() = default;

namespace {

// Per-user storage of the web view (local storage, IndexedDB, caches): XDG data and cache directories
// under the application identifier, so it survives restarts and updates of the program.
GObjectPtr<WebKitWebsiteDataManager> makeDataManager(const std::string& identifier) {
  GCharPtr data(g_build_filename(g_get_user_data_dir(), identifier.c_str(), "webview", nullptr));
  GCharPtr cache(g_build_filename(g_get_user_cache_dir(), identifier.c_str(), "webview", nullptr));
  g_mkdir_with_parents(data.get(), 0700);
  g_mkdir_with_parents(cache.get(), 0700);
  return GObjectPtr<WebKitWebsiteDataManager>(
      WEBKIT_WEBSITE_DATA_MANAGER(g_object_new(WEBKIT_TYPE_WEBSITE_DATA_MANAGER, "base-data-directory", data.get(),
                                               "base-cache-directory", cache.get(), nullptr)));
}

// "zelvo-app://localhost/privacy?x#y" → "/privacy?x#y"; empty when the URI is not of the app origin.
std::string requestPathOf(std::string_view uri, std::string_view origin) {
  if (!uri.starts_with(origin)) return {};
  std::string_view rest = uri.substr(origin.size());
  if (!rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#') return {};
  return std::string(rest.empty() ? "/" : rest);
}

// "zelvo-app://localhost" → "zelvo-app://localhost/*". WebKit's user-script patterns match the host
// without its port, so a development server's port is dropped here.
std::string userScriptPattern(const std::string& origin) {
  const auto authority = origin.find("://");
  std::string pattern = origin;
  if (authority != std::string::npos) {
    const auto port = pattern.find(':', authority + 3);
    if (port != std::string::npos) pattern.erase(port);
  }
  return pattern + "/*";
}

GQuark schemeErrorQuark() { return g_quark_from_static_string("zelvo-asset-error"); }

}  // namespace

void GtkShell::onSchemeRequest(WebKitURISchemeRequest* request, gpointer raw) {
  auto* self = static_cast<GtkShell*>(raw);
  const std::string uri = webkit_uri_scheme_request_get_uri(request);
  const std::string path = requestPathOf(uri, self->appOrigin());
  if (path.empty()) {
    GErrorPtr error(g_error_new(schemeErrorQuark(), 1, "not an address of the application: %s", uri.c_str()));
    webkit_uri_scheme_request_finish_error(request, error.get());
    return;
  }
  const std::string origin = self->appOrigin();
  AssetResponse r = serveAsset(*self->config_->assets, path,
                               ServeOptions{self->config_->securityPolicy, origin, randomNonce}, self->log_);
  if (r.status != 200) {
    GErrorPtr error(g_error_new(schemeErrorQuark(), r.status, "%s: %s", r.body.c_str(), path.c_str()));
    webkit_uri_scheme_request_finish_error(request, error.get());
    return;
  }
  // The stream reads the decoded body in place; no second copy of a large script.
  const gsize size = r.body.size();
  auto* body = new std::string(std::move(r.body));
  GBytesPtr bytes(g_bytes_new_with_free_func(
      body->data(), size, [](gpointer p) { delete static_cast<std::string*>(p); }, body));
  GObjectPtr<GInputStream> stream(g_memory_input_stream_new_from_bytes(bytes.get()));
  GObjectPtr<WebKitURISchemeResponse> response(webkit_uri_scheme_response_new(stream.get(), static_cast<gint64>(size)));
  webkit_uri_scheme_response_set_status(response.get(), 200, "OK");
  webkit_uri_scheme_response_set_content_type(response.get(), r.contentType.c_str());
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  // Headers given to the response replace the ones WebKit derives, so the type goes in here as well.
  soup_message_headers_append(headers, "Content-Type", r.contentType.c_str());
  soup_message_headers_append(headers, "Access-Control-Allow-Origin", r.allowOrigin.c_str());
  if (r.securityPolicy) soup_message_headers_append(headers, "Content-Security-Policy", r.securityPolicy->c_str());
  webkit_uri_scheme_response_set_http_headers(response.get(), headers);  // takes ownership
  webkit_uri_scheme_request_finish_with_response(request, response.get());
}

// Keeps every window on the application: addresses elsewhere never load in it (in no frame), and a link
// followed to one opens in the desktop's own handler.
gboolean GtkShell::onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                  gpointer raw) {
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return FALSE;
  auto* self = static_cast<GtkShell*>(raw);
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  const std::string url = uri ? uri : "";
  const bool linkFollowed = webkit_navigation_action_get_navigation_type(action) == WEBKIT_NAVIGATION_TYPE_LINK_CLICKED;
  switch (decideNavigation({url, linkFollowed}, self->router_->appOrigin())) {
    case NavigationVerdict::allow: return FALSE;
    case NavigationVerdict::openExternally:
      webkit_policy_decision_ignore(decision);
      if (auto error = self->openExternal(url)) self->log_(LogLevel::error, *error);
      return TRUE;
    case NavigationVerdict::refuse:
      webkit_policy_decision_ignore(decision);
      self->log_(LogLevel::warn, "refused to leave the application for " + url);
      return TRUE;
  }
  return FALSE;
}

GtkShell::Window* GtkShell::windowOf(WebKitWebView* view) {
  for (auto& [label, w] : windows_)
    if (w->view == view) return w.get();
  return nullptr;
}

GtkShell::Window& GtkShell::createWindow(const WindowSettings& settings, const std::string& url) {
  auto owned = std::make_unique<Window>();
  Window& w = *owned;
  w.label = settings.label;
  w.shell = this;

  GObjectPtr<WebKitUserContentManager> content(webkit_user_content_manager_new());
  // The bridge object first, then the extensions' page scripts, all before the page's own scripts, and
  // only in top pages of the application: no other page ever sees the bridge.
  const std::string appPages = userScriptPattern(router_->appOrigin());
  const gchar* allowList[] = {appPages.c_str(), nullptr};
  std::vector<std::string_view> scripts{resources::bridge};
  for (const auto& s : pageScripts_) scripts.push_back(s);
  for (auto source : scripts) {
    const std::string text(source);
    UserScriptPtr script(webkit_user_script_new(text.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allowList, nullptr));
    webkit_user_content_manager_add_script(content.get(), script.get());
  }

  w.view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context_.get(), "user-content-manager",
                                        content.get(), nullptr));
  WebKitSettings* ws = webkit_web_view_get_settings(w.view);
  // Calls, recordings and the radio need media capture, WebRTC and sound without a prior gesture.
  g_object_set(ws, "enable-media-stream", TRUE, "enable-webrtc", TRUE, "enable-mediasource", TRUE,
               "media-playback-requires-user-gesture", FALSE, "javascript-can-open-windows-automatically", FALSE,
               "enable-developer-extras", g_getenv("ZELVO_DEVTOOLS") != nullptr, nullptr);
  // With ZELVO_LOG=debug the page's console (policy violations included) goes to standard output.
  if (const char* level = g_getenv("ZELVO_LOG"); level && std::string_view(level) == "debug")
    g_object_set(ws, "enable-write-console-messages-to-stdout", TRUE, nullptr);
  // The application has one window: requests for new ones (window.open, unintercepted target links) are dropped.
  g_signal_connect(w.view, "create",
                   G_CALLBACK(+[](WebKitWebView*, WebKitNavigationAction*, gpointer) -> GtkWidget* { return nullptr; }),
                   nullptr);
  g_signal_connect(w.view, "decide-policy", G_CALLBACK(onDecidePolicy), this);
  g_signal_connect(w.view, "web-process-terminated",
                   G_CALLBACK(+[](WebKitWebView*, WebKitWebProcessTerminationReason reason, gpointer raw) {
                     auto* win = static_cast<Window*>(raw);
                     win->shell->log()(LogLevel::error, "the web process of window \"" + win->label +
                                                            "\" ended (reason " +
                                                            std::to_string(static_cast<int>(reason)) + ")");
                   }),
                   &w);

  w.window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(w.window), settings.title.c_str());
  gtk_window_set_default_size(GTK_WINDOW(w.window), static_cast<gint>(settings.width),
                              static_cast<gint>(settings.height));
  GdkGeometry geometry{};
  geometry.min_width = static_cast<gint>(settings.minWidth);
  geometry.min_height = static_cast<gint>(settings.minHeight);
  gtk_window_set_geometry_hints(GTK_WINDOW(w.window), nullptr, &geometry, GDK_HINT_MIN_SIZE);
  gtk_window_set_resizable(GTK_WINDOW(w.window), settings.resizable);
  if (settings.centred) gtk_window_set_position(GTK_WINDOW(w.window), GTK_WIN_POS_CENTER);
  gtk_container_add(GTK_CONTAINER(w.window), GTK_WIDGET(w.view));
  if (settings.label == kMainWindowLabel) g_signal_connect(w.window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  else
    g_signal_connect(w.window, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer raw) {
                       auto* win = static_cast<Window*>(raw);
                       win->shell->windows_.erase(win->label);
                     }),
                     &w);
  if (testControl_) testControl_->watch(w);
  webkit_web_view_load_uri(w.view, url.c_str());
  gtk_widget_show_all(w.window);
  gtk_widget_grab_focus(GTK_WIDGET(w.view));
  auto [it, inserted] = windows_.insert_or_assign(w.label, std::move(owned));
  return *it->second;
}

GtkShell::Window* GtkShell::findWindow(std::string_view label) {
  auto it = windows_.find(label);
  return it == windows_.end() ? nullptr : it->second.get();
}

void GtkShell::deliverToChannel(std::string_view windowLabel, std::uint32_t callbackId, const nlohmann::json& payload) {
  Window* w = findWindow(windowLabel);
  if (!w) return;
  const std::string script = channelDeliveryScript(callbackId, payload);
  webkit_web_view_evaluate_javascript(w->view, script.c_str(), static_cast<gssize>(script.size()), nullptr, nullptr,
                                      nullptr, nullptr, nullptr);
}

void GtkShell::releaseResources() {
  auto windows = std::move(windows_);
  windows_.clear();
  for (auto& [label, w] : windows) {
    // Closing the main window normally ends the event loop; here the process ends on its own terms.
    g_signal_handlers_disconnect_by_func(w->window, reinterpret_cast<gpointer>(gtk_main_quit), nullptr);
    gtk_widget_destroy(w->window);
  }
  context_.reset();
}

int GtkShell::run(const HostConfig& config, CommandRouter& router) {
  config_ = &config;
  router_ = &router;
  if (!gtk_init_check(nullptr, nullptr)) {
    std::fputs("Zelvo needs a graphical display and could not open one (is DISPLAY or WAYLAND_DISPLAY set?).\n"
               "Without a desktop session, run it under a virtual display: xvfb-run -a zelvo\n",
               stderr);
    return 1;
  }
  try {
    for (auto& step : setupSteps_) step();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "error while running the Zelvo application: %s\n", e.what());
    return 1;
  }

  context_.reset(webkit_web_context_new_with_website_data_manager(makeDataManager(config.identifier).get()));
  // Bubblewrap cannot build its namespaces for a process running as root, and WebKit refuses to start
  // sandboxed web processes there; root runs (a fresh machine set up by ./zelvo run) go without it.
  if (geteuid() == 0) {
    g_setenv("WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS", "1", TRUE);
    webkit_web_context_set_sandbox_enabled(context_.get(), FALSE);
  }
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context_.get());
  // Secure: local storage, IndexedDB and secure-context APIs work; CORS-enabled: fetch to the backend works.
  webkit_security_manager_register_uri_scheme_as_secure(security, kAppScheme);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, kAppScheme);
  webkit_web_context_register_uri_scheme(context_.get(), kAppScheme, onSchemeRequest, this, nullptr);
  // The bridge's command channel (see bridge.js); secure so that the secure app origin may call it.
  webkit_security_manager_register_uri_scheme_as_secure(security, kIpcScheme);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, kIpcScheme);
  webkit_web_context_register_uri_scheme(context_.get(), kIpcScheme, onIpcRequest, this, nullptr);

  if (g_getenv("ZELVO_TEST_CONTROL")) testControl_ = std::make_unique<TestControl>(*this);
  std::string start = config.devServerUrl.empty() ? appOrigin() : config.devServerUrl;
  if (start.ends_with('/')) start.pop_back();
  createWindow(config.window, start + "/" + config.startPage);
  gtk_main();
  windows_.clear();
  return 0;
}

}  // namespace zelvo::host
