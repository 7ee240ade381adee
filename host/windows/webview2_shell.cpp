// WebView2 shell (Windows): the same platform seam as the WebKitGTK one, on the Microsoft Edge WebView2
// runtime, declared in webview2.hpp and loaded by webview2_runtime.cpp (no vendor SDK). The decisions
// (what is served, which navigation stays, which command is granted) are the platform-free core's; this
// file only adapts them to WebView2's events.
//
// App origin: http://zelvo.localhost, answered from the asset store through WebResourceRequested.
// Bridge: window.chrome.webview messages carrying {id, cmd, args}; the host answers {id, ok, value|error},
// judging each command by the address of the document that posted it (the event's Source).
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>
#include <shlwapi.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "asset_response.hpp"
#include "bridge_protocol.hpp"
#include "com_support.hpp"
#include "command_grants.hpp"
#include "missing_runtime.hpp"
#include "navigation_policy.hpp"
#include "platform_shell.hpp"
#include "webview2_runtime.hpp"

namespace zelvo::host {
namespace {

using namespace webview2;
using windows::ComPtr;
using windows::makeHandler;

// Registered in run; CreateWindowExW uses this name to route the window's messages to windowProc.
constexpr wchar_t kWindowClass[] = L"ZelvoMainWindow";
// Serves as both the start page's origin and the prefix onResource matches; kBridgeScript spells
// out the same string, so a change must be made in both places.
constexpr char kOrigin[] = "http://zelvo.localhost";
// The shell's defaults on Windows: no out-of-process UI pop-ups, no SmartScreen calls for local pages, and
// audio may start without a user gesture.
constexpr wchar_t kBrowserArguments[] =
    L"--disable-features=msWebOOUI,msPdfOOUI,msSmartScreenProtection --autoplay-policy=no-user-gesture-required";

// Two-pass UTF-8 conversion: the first call measures and the second fills. Empty input returns
// early because the API fails on a zero length.
std::wstring widen(std::string_view s) {
  if (s.empty()) return {};
  const int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
  std::wstring out(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), out.data(), n);
  return out;
}

// Inverse of widen, with the same measure-then-fill pattern and the same early return for empty
// input.
std::string narrow(std::wstring_view s) {
  if (s.empty()) return {};
  const int n = WideCharToMultiByte(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), out.data(), n, nullptr, nullptr);
  return out;
}

// A string a WebView2 getter hands out, freed with CoTaskMemFree.
std::string takeString(LPWSTR text) {
  // A null result from a getter yields an empty string, so a missing Uri becomes "" for the
  // policies below.
  if (!text) return {};
  std::string out = narrow(text);
  CoTaskMemFree(text);
  return out;
}

// Exact match only: "1" enables a switch, while any other value or an unset variable does not.
bool envIs(const char* name, const char* value) {
  const char* v = std::getenv(name);
  return v && std::strcmp(v, value) == 0;
}

// The bridge object over WebView2's message channel; same surface as on Linux. Documents of other origins
// get no bridge (their messages are refused by their Source anyway).
constexpr char kBridgeScript[] = R"js((() => {
  'use strict';
  if (window.top !== window || location.origin !== 'http://zelvo.localhost') return;
  if (window.__ZELVO_IPC__ || !window.chrome || !window.chrome.webview) return;
  const webview = window.chrome.webview;
  const pending = new Map();
  const callbacks = new Map();
  let nextCall = 1, nextCallback = 1;
  webview.addEventListener('message', (event) => {
    const m = event.data || {};
    if (typeof m.callback === 'number') {
      const fn = callbacks.get(m.callback);
      if (fn) try { fn(m.payload); } catch (e) { console.error('[zelvo] channel callback failed', e); }
      return;
    }
    const p = pending.get(m.id);
    if (!p) return;
    pending.delete(m.id);
    if (m.ok) p.resolve(m.value); else p.reject(new Error(String(m.error)));
  });
  const bridge = {
    invoke(command, args) {
      return new Promise((resolve, reject) => {
        const id = nextCall++;
        pending.set(id, { resolve, reject });
        try { webview.postMessage(JSON.stringify({ id, cmd: String(command), args: args === undefined ? {} : args })); }
        catch (e) { pending.delete(id); reject(e); }
      });
    },
    registerCallback(fn) { const id = nextCallback++; callbacks.set(id, fn); return id; },
    unregisterCallback(id) { callbacks.delete(id); },
  };
  Object.freeze(bridge);
  Object.defineProperty(window, '__ZELVO_IPC__', { value: bridge, enumerable: false, configurable: false, writable: false });
})();)js";

// The options the runtime reads while it creates the environment: only the browser arguments are set.
class EnvironmentOptions final : public ICoreWebView2EnvironmentOptions {
 public:
  // Answers only for its own interface and IUnknown, adding a reference for the caller as COM
  // requires; any other IID nulls the out pointer.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
    if (!object) return E_POINTER;
    if (IsEqualIID(riid, ICoreWebView2EnvironmentOptions::iid) || IsEqualIID(riid, IID_IUnknown)) {
      *object = static_cast<ICoreWebView2EnvironmentOptions*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  // The count is atomic, so AddRef and Release from different threads do not lose updates.
  ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --refs_;
    // refs_ starts at 1 for the creator's reference, and the object deletes itself when the last
    // holder releases it.
    if (left == 0) delete this;
    return left;
  }
  HRESULT STDMETHODCALLTYPE get_AdditionalBrowserArguments(LPWSTR* value) override { return copy(arguments_, value); }
  HRESULT STDMETHODCALLTYPE put_AdditionalBrowserArguments(LPCWSTR value) override { return store(arguments_, value); }
  HRESULT STDMETHODCALLTYPE get_Language(LPWSTR* value) override { return copy(language_, value); }
  HRESULT STDMETHODCALLTYPE put_Language(LPCWSTR value) override { return store(language_, value); }
  HRESULT STDMETHODCALLTYPE get_TargetCompatibleBrowserVersion(LPWSTR* value) override { return copy(version_, value); }
  HRESULT STDMETHODCALLTYPE put_TargetCompatibleBrowserVersion(LPCWSTR value) override {
    return store(version_, value);
  }
  HRESULT STDMETHODCALLTYPE get_AllowSingleSignOnUsingOSPrimaryAccount(BOOL* allow) override {
    if (!allow) return E_POINTER;
    *allow = sso_;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE put_AllowSingleSignOnUsingOSPrimaryAccount(BOOL allow) override {
    sso_ = allow;
    return S_OK;
  }

 private:
  // The caller owns the copy and frees it with CoTaskMemFree. The byte count includes the
  // terminating null, so an empty setting yields "" rather than null.
  static HRESULT copy(const std::wstring& from, LPWSTR* to) {
    if (!to) return E_POINTER;
    const std::size_t bytes = (from.size() + 1) * sizeof(wchar_t);
    *to = static_cast<LPWSTR>(CoTaskMemAlloc(bytes));
    if (!*to) return E_OUTOFMEMORY;
    std::memcpy(*to, from.c_str(), bytes);
    return S_OK;
  }
  static HRESULT store(std::wstring& to, LPCWSTR from) {
    // A null argument clears the setting instead of failing.
    to = from ? from : L"";
    return S_OK;
  }

  std::atomic<ULONG> refs_{1};
  std::wstring arguments_;
  std::wstring language_;
  std::wstring version_;
  BOOL sso_ = FALSE;
};

class WebView2Shell final : public PlatformShell {
 public:
  explicit WebView2Shell(DiagnosticSink log) : log_(std::move(log)) {}

  std::string appOrigin() const override { return kOrigin; }
  // Scripts are only collected here and installed in onControllerCreated, so a script added after
  // the controller exists never reaches a page.
  void addPageScript(std::string_view source) override { pageScripts_.emplace_back(source); }
  // Steps run in order at the start of run; an exception from any of them stops the start with
  // status 1.
  void addSetupStep(std::function<void()> step) override { setupSteps_.push_back(std::move(step)); }

  std::optional<std::string> openExternal(const std::string& url) override {
    const auto result =
        reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, L"open", widen(url).c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    // ShellExecuteW returns a value above 32 on success and an error code of 32 or less otherwise;
    // that code goes into the message.
    if (result > 32) return std::nullopt;
    return "could not open " + url + " (error " + std::to_string(result) + ")";
  }

  std::string restartProcess() override {
    wchar_t exe[MAX_PATH];
    // Starts the same executable with the same command line, then releases the window and the web
    // view and exits. The method returns only when the new process could not be created.
    GetModuleFileNameW(nullptr, exe, MAX_PATH);
    // Copied into a writable string because CreateProcessW may modify its command-line buffer.
    std::wstring commandLine = GetCommandLineW();
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(exe, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
      return "cannot start the program again (error " + std::to_string(GetLastError()) + ")";
    // Both handles are closed at once, since the old process does not wait for the new one.
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    releaseResources();
    ExitProcess(0);
  }

  void releaseResources() override {
    // The controller is closed before the window it is attached to is destroyed, and the
    // environment is dropped only after the objects it created.
    webview_.reset();
    if (controller_) controller_->Close();
    controller_.reset();
    environment_.reset();
    if (hwnd_) {
      DestroyWindow(hwnd_);
      // Nulled so a second call leaves the window alone.
      hwnd_ = nullptr;
    }
  }

  void deliverToChannel(std::string_view label, std::uint32_t callbackId, const nlohmann::json& payload) override {
    // Only the main window has a web view. Messages for other labels, or those arriving before the
    // controller exists or after release, are dropped.
    if (label != kMainWindowLabel || !webview_) return;
    // The bridge script checks the numeric "callback" key first and routes such messages to a
    // registered callback, not to a pending invoke.
    const nlohmann::json message{{"callback", callbackId}, {"payload", payload}};
    webview_->PostWebMessageAsJson(widen(message.dump()).c_str());
  }

  int run(const HostConfig& config, CommandRouter& router) override {
    // Kept as raw pointers, so config and router must outlive run: handlers read them until the
    // message loop ends.
    config_ = &config;
    router_ = &router;
    try {
      for (auto& step : setupSteps_) step();
    } catch (const std::exception& e) {
      log_(LogLevel::error, std::string("error while running the Zelvo application: ") + e.what());
      // Tests set ZELVO_TEST_NO_DIALOGS=1 so that no message box blocks them.
      if (!envIs("ZELVO_TEST_NO_DIALOGS", "1"))
        MessageBoxA(nullptr, e.what(), "error while running the Zelvo application", MB_ICONERROR);
      return 1;
    }
    // Checked before COM setup and window creation, so a missing runtime shows only the dialog,
    // with no empty window.
    if (!windows::findRuntimeDll()) {
      windows::reportMissingRuntime();
      return windows::kMissingRuntimeExitStatus;
    }
    // WebView2 runs on a single-threaded apartment; its completion and event handlers are
    // delivered through the message loop below.
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 1;

    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = &WebView2Shell::windowProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // Uses the executable's icon resource 1.
    wc.hIcon = LoadIconW(wc.hInstance, MAKEINTRESOURCEW(1));
    wc.lpszClassName = kWindowClass;
    RegisterClassExW(&wc);

    // Logical pixels: the manifest makes the process per-monitor DPI aware, so sizes scale by the DPI.
    const UINT dpi = GetDpiForSystem();
    // Config sizes are logical pixels; for example, 800 at 144 DPI gives MulDiv(800, 144, 96) =
    // 1200 device pixels.
    const int width = MulDiv(static_cast<int>(config.window.width), static_cast<int>(dpi), 96);
    const int height = MulDiv(static_cast<int>(config.window.height), static_cast<int>(dpi), 96);
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // Centres the window in the work area, which excludes the taskbar; for example, a 1920-wide
    // area and a 1200-wide window give x = 360.
    const int x = work.left + ((work.right - work.left) - width) / 2;
    const int y = work.top + ((work.bottom - work.top) - height) / 2;
    // this is passed as the creation parameter; windowProc stores it at WM_NCCREATE so later
    // messages reach this object.
    hwnd_ = CreateWindowExW(0, kWindowClass, widen(config.window.title).c_str(), WS_OVERLAPPEDWINDOW, x, y, width,
                            height, nullptr, nullptr, wc.hInstance, this);
    if (!hwnd_) return 1;

    // Per-user, per-application storage that survives restarts and updates.
    PWSTR localAppData = nullptr;
    if (FAILED(SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &localAppData))) return 1;
    // A folder named after the identifier under the local application data directory, with
    // EBWebView inside it.
    const std::wstring dataDir = std::wstring(localAppData) + L"\\" + widen(config.identifier) + L"\\EBWebView";
    CoTaskMemFree(localAppData);

    // The new object's single initial reference is taken over by options.
    auto options = ComPtr<ICoreWebView2EnvironmentOptions>::adopt(new EnvironmentOptions);
    options->put_AdditionalBrowserArguments(kBrowserArguments);
    auto onEnvironment = makeHandler<ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler>(
        [this](HRESULT result, ICoreWebView2Environment* env) -> HRESULT {
          if (FAILED(result) || !env) {
            log_(LogLevel::error, "the web view could not start (HRESULT " + std::to_string(result) + ")");
            PostQuitMessage(1);
            return S_OK;
          }
          environment_ = ComPtr<ICoreWebView2Environment>::retain(env);
          auto onController = makeHandler<ICoreWebView2CreateCoreWebView2ControllerCompletedHandler>(
              [this](HRESULT r, ICoreWebView2Controller* controller) { return onControllerCreated(r, controller); });
          // The controller is parented to hwnd_, which is why the window is created before the
          // environment.
          return env->CreateCoreWebView2Controller(hwnd_, onController.get());
        });
    const HRESULT hr = windows::createEnvironment(dataDir, options.get(), onEnvironment.get());
    // The runtime was found earlier but could not be located at load time, so the not-yet-shown
    // window is removed and the same dialog and exit status are used.
    if (hr == HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND)) {
      DestroyWindow(hwnd_);
      windows::reportMissingRuntime();
      return windows::kMissingRuntimeExitStatus;
    }
    if (FAILED(hr)) {
      log_(LogLevel::error, "the WebView2 runtime could not be started (HRESULT " + std::to_string(hr) + ")");
      return 1;
    }

    ShowWindow(hwnd_, SW_SHOWNORMAL);
    SetFocus(hwnd_);
    MSG msg;
    // Ends on WM_QUIT, or on -1 when GetMessageW fails.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    // After WM_QUIT, wParam holds the PostQuitMessage code: 0 when the window is destroyed, 1 when
    // the web view failed to start.
    return static_cast<int>(msg.wParam);
  }

 private:
  HRESULT onControllerCreated(HRESULT result, ICoreWebView2Controller* controller) {
    if (FAILED(result) || !controller) {
      log_(LogLevel::error, "the web view could not be created (HRESULT " + std::to_string(result) + ")");
      PostQuitMessage(1);
      return S_OK;
    }
    controller_ = ComPtr<ICoreWebView2Controller>::retain(controller);
    controller_->get_CoreWebView2(webview_.put());
    // Sizes the view to the client area right away; later WM_SIZE messages keep it in step.
    resize();

    ComPtr<ICoreWebView2Settings> settings;
    webview_->get_Settings(settings.put());
    // DevTools are enabled only when ZELVO_DEVTOOLS is exactly "1".
    settings->put_AreDevToolsEnabled(envIs("ZELVO_DEVTOOLS", "1") ? TRUE : FALSE);
    settings->put_IsZoomControlEnabled(FALSE);
    settings->put_AreHostObjectsAllowed(FALSE);

    // The bridge script is added first, followed by the collected page scripts; no completion
    // handler is passed, so their registration ids are not kept.
    webview_->AddScriptToExecuteOnDocumentCreated(widen(kBridgeScript).c_str(), nullptr);
    for (const auto& s : pageScripts_) webview_->AddScriptToExecuteOnDocumentCreated(widen(s).c_str(), nullptr);

    // One token is reused for every registration because no handler is removed later in this
    // class.
    EventRegistrationToken token{};
    // Only requests under the app origin reach onResource; the runtime loads every other address
    // itself.
    webview_->AddWebResourceRequestedFilter((widen(kOrigin) + L"/*").c_str(), COREWEBVIEW2_WEB_RESOURCE_CONTEXT_ALL);
    webview_->add_WebResourceRequested(
        makeHandler<ICoreWebView2WebResourceRequestedEventHandler>(
            [this](ICoreWebView2*, ICoreWebView2WebResourceRequestedEventArgs* args) { return onResource(args); })
            .get(),
        &token);
    webview_->add_WebMessageReceived(
        makeHandler<ICoreWebView2WebMessageReceivedEventHandler>([this](
                                                                     ICoreWebView2*,
                                                                     ICoreWebView2WebMessageReceivedEventArgs* args) {
          return onMessage(args);
        }).get(),
        &token);
    // Top pages and frames alike stay on the app origin; a link the user followed elsewhere opens outside.
    auto navigation = makeHandler<ICoreWebView2NavigationStartingEventHandler>(
        [this](ICoreWebView2*, ICoreWebView2NavigationStartingEventArgs* args) { return onNavigationStarting(args); });
    // The same handler serves both events, so frames face the same navigation policy as top-level
    // pages.
    webview_->add_NavigationStarting(navigation.get(), &token);
    webview_->add_FrameNavigationStarting(navigation.get(), &token);
    webview_->add_NewWindowRequested(
        makeHandler<ICoreWebView2NewWindowRequestedEventHandler>([this](
                                                                     ICoreWebView2*,
                                                                     ICoreWebView2NewWindowRequestedEventArgs* args) {
          return onNewWindow(args);
        }).get(),
        &token);
    webview_->add_PermissionRequested(
        makeHandler<ICoreWebView2PermissionRequestedEventHandler>([this](
                                                                      ICoreWebView2*,
                                                                      ICoreWebView2PermissionRequestedEventArgs* args) {
          return onPermission(args);
        }).get(),
        &token);
    const std::string start =
        config_->devServerUrl.empty() ? std::string(kOrigin) + "/" + config_->startPage : config_->devServerUrl;
    webview_->Navigate(widen(start).c_str());
    return S_OK;
  }

  // The navigation and permission checks compare against the router's app origin, not against the
  // constant kOrigin.
  const std::string& trustedOrigin() const { return router_->appOrigin(); }

  HRESULT onNavigationStarting(ICoreWebView2NavigationStartingEventArgs* args) {
    LPWSTR uri = nullptr;
    args->get_Uri(&uri);
    const std::string url = takeString(uri);
    BOOL userInitiated = FALSE;
    args->get_IsUserInitiated(&userInitiated);
    // allow lets the navigation proceed; the other two verdicts cancel it. The return after the
    // switch covers any value outside the three cases.
    switch (decideNavigation({url, userInitiated == TRUE}, trustedOrigin())) {
      case NavigationVerdict::allow: return S_OK;
      case NavigationVerdict::openExternally:
        args->put_Cancel(TRUE);
        if (auto error = openExternal(url)) log_(LogLevel::warn, *error);
        return S_OK;
      case NavigationVerdict::refuse:
        args->put_Cancel(TRUE);
        log_(LogLevel::warn, "refused to load " + url + " in the window: it is not on the app origin");
        return S_OK;
    }
    return S_OK;
  }

  // One window only: a page's new window either opens outside (a followed web, mail or phone link) or not at all.
  HRESULT onNewWindow(ICoreWebView2NewWindowRequestedEventArgs* args) {
    // Marked as handled before anything else, with no new window supplied, so the runtime never
    // opens a window of its own.
    args->put_Handled(TRUE);
    LPWSTR uri = nullptr;
    args->get_Uri(&uri);
    const std::string url = takeString(uri);
    BOOL userInitiated = FALSE;
    args->get_IsUserInitiated(&userInitiated);
    // Only openExternally leads anywhere. An allow verdict is also refused here, since there is a
    // single window.
    if (decideNavigation({url, userInitiated == TRUE}, trustedOrigin()) == NavigationVerdict::openExternally) {
      if (auto error = openExternal(url)) log_(LogLevel::warn, *error);
    } else {
      log_(LogLevel::warn, "refused to open a window for " + url);
    }
    return S_OK;
  }

  // Only the application's own pages may ask the user for the camera, the microphone and the like.
  HRESULT onPermission(ICoreWebView2PermissionRequestedEventArgs* args) {
    LPWSTR uri = nullptr;
    args->get_Uri(&uri);
    const std::string url = takeString(uri);
    // Requests from the trusted origin are left alone and take the runtime's default handling; all
    // others are denied.
    if (originOf(url) != trustedOrigin()) {
      args->put_State(COREWEBVIEW2_PERMISSION_STATE_DENY);
      log_(LogLevel::warn, "refused a permission request from " + url);
    }
    return S_OK;
  }

  HRESULT onResource(ICoreWebView2WebResourceRequestedEventArgs* args) {
    ComPtr<ICoreWebView2WebResourceRequest> request;
    args->get_Request(request.put());
    LPWSTR uri = nullptr;
    request->get_Uri(&uri);
    const std::string url = takeString(uri);
    const std::size_t originLength = sizeof kOrigin - 1;
    // Keeps the substr below within bounds even if a request outside the filter arrives.
    if (url.compare(0, originLength, kOrigin) != 0) return S_OK;
    const std::string path = url.size() > originLength ? url.substr(originLength) : "/";
    const AssetResponse r =
        serveAsset(*config_->assets, path, ServeOptions{config_->securityPolicy, kOrigin, randomNonce}, log_);
    std::string headers = "Content-Type: " + r.contentType + "\r\nAccess-Control-Allow-Origin: " + r.allowOrigin;
    if (r.securityPolicy) headers += "\r\nContent-Security-Policy: " + *r.securityPolicy;
    auto body = ComPtr<IStream>::adopt(
        SHCreateMemStream(reinterpret_cast<const BYTE*>(r.body.data()), static_cast<UINT>(r.body.size())));
    ComPtr<ICoreWebView2WebResourceResponse> response;
    // Any status other than 200 or 404 gets the "Internal Server Error" reason phrase.
    const wchar_t* reason = r.status == 200 ? L"OK" : r.status == 404 ? L"Not Found" : L"Internal Server Error";
    if (FAILED(environment_->CreateWebResourceResponse(body.get(), r.status, reason, widen(headers).c_str(),
                                                       response.put())))
      return S_OK;
    return args->put_Response(response.get());
  }

  HRESULT onMessage(ICoreWebView2WebMessageReceivedEventArgs* args) {
    LPWSTR text = nullptr;
    // Only string messages are handled. The bridge posts JSON.stringify output, so a message
    // posted as an object is ignored.
    if (FAILED(args->TryGetWebMessageAsString(&text))) return S_OK;
    const std::string message = takeString(text);
    LPWSTR source = nullptr;
    args->get_Source(&source);
    // The address of the posting document; the router judges the command by it.
    const std::string sender = takeString(source);
    auto parsed = nlohmann::json::parse(message, nullptr, false);
    // A parse failure yields a discarded value rather than an exception, which fails is_object;
    // messages without an id cannot be answered and are dropped.
    if (!parsed.is_object() || !parsed.contains("id")) return S_OK;
    const nlohmann::json id = parsed["id"];
    // The id is removed and echoed back separately, so the router sees only cmd and args.
    parsed.erase("id");
    router_->dispatch(parsed.dump(), CommandContext{std::string(kMainWindowLabel), sender, *this},
                      [this, id](CommandOutcome outcome) {
                        if (!webview_) return;
                        nlohmann::json reply{{"id", id}};
                        if (auto* value = std::get_if<nlohmann::json>(&outcome)) {
                          reply["ok"] = true;
                          reply["value"] = *value;
                        } else {
                          reply["ok"] = false;
                          reply["error"] = std::get<std::string>(outcome);
                        }
                        webview_->PostWebMessageAsJson(widen(reply.dump()).c_str());
                      });
    return S_OK;
  }

  void resize() {
    // WM_SIZE can arrive before the controller exists and after release, hence the guard.
    if (!controller_ || !hwnd_) return;
    RECT bounds;
    GetClientRect(hwnd_, &bounds);
    controller_->put_Bounds(bounds);
  }

  static LRESULT CALLBACK windowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // WM_GETMINMAXINFO arrives before WM_NCCREATE, while self is still null, which is why each
    // case checks self.
    if (msg == WM_NCCREATE)
      SetWindowLongPtrW(hwnd, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    auto* self = reinterpret_cast<WebView2Shell*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    switch (msg) {
      case WM_SIZE:
        if (self) self->resize();
        return 0;
      case WM_GETMINMAXINFO:
        if (self && self->config_) {
          const UINT dpi = GetDpiForWindow(hwnd);
          auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
          // The minimum size is kept in logical pixels and scaled by this window's own DPI, using
          // the same formula as in run.
          info->ptMinTrackSize.x = MulDiv(static_cast<int>(self->config_->window.minWidth), static_cast<int>(dpi), 96);
          info->ptMinTrackSize.y = MulDiv(static_cast<int>(self->config_->window.minHeight), static_cast<int>(dpi), 96);
        }
        return 0;
      // Closing the window ends the message loop with status 0.
      case WM_DESTROY: PostQuitMessage(0); return 0;
      default: return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
  }

  DiagnosticSink log_;
  std::vector<std::string> pageScripts_;
  std::vector<std::function<void()>> setupSteps_;
  // Not owned: it is set in run and must outlive the message loop.
  const HostConfig* config_ = nullptr;
  CommandRouter* router_ = nullptr;
  HWND hwnd_ = nullptr;
  // These COM references are released in releaseResources or when the shell is destroyed.
  ComPtr<ICoreWebView2Environment> environment_;
  ComPtr<ICoreWebView2Controller> controller_;
  ComPtr<ICoreWebView2> webview_;
};

}  // namespace

// The command-line arguments are not used on Windows.
std::unique_ptr<PlatformShell> makePlatformShell(int, char**, DiagnosticSink log) {
  return std::make_unique<WebView2Shell>(std::move(log));
}

}  // namespace zelvo::host
