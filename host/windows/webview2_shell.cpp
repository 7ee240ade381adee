// WebView2 shell (Windows): the same platform seam as the WebKitGTK one, on the Microsoft Edge WebView2
// runtime. Built only by the Windows toolchain (needs the WebView2 SDK headers and WIL); the Linux build
// never compiles this file.
//
// App origin: http://zelvo.localhost, answered from the asset store through WebResourceRequested.
// Bridge: window.chrome.webview messages carrying {id, cmd, args}; the host answers {id, ok, value|error}.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>
#include <shlobj.h>
#include <wrl.h>
#include <wil/com.h>
#include <WebView2.h>

#include <map>
#include <string>
#include <vector>

#include "asset_response.h"
#include "bridge_protocol.h"
#include "link_interception_js.h"
#include "platform_shell.h"

#pragma comment(lib, "comctl32.lib")

using Microsoft::WRL::Callback;

namespace zelvo::host {
namespace {

constexpr wchar_t kWindowClass[] = L"ZelvoMainWindow";
constexpr char kOrigin[] = "http://zelvo.localhost";

std::wstring widen(std::string_view s) {
  if (s.empty()) return {};
  const int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
  std::wstring out(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), out.data(), n);
  return out;
}

std::string narrow(std::wstring_view s) {
  if (s.empty()) return {};
  const int n = WideCharToMultiByte(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), out.data(), n, nullptr, nullptr);
  return out;
}

// The bridge object over WebView2's message channel; same surface as on Linux. Documents of other origins
// get no bridge (their messages are refused by their Source anyway).
constexpr char kBridgeScript[] = R"js((() => {
  'use strict';
  if (location.origin !== 'http://zelvo.localhost') return;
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

// Shown when the WebView2 runtime is missing; the window cannot be created without it.
void showMissingRuntimeDialog() {
  TASKDIALOGCONFIG config{};
  config.cbSize = sizeof config;
  config.dwFlags = TDF_ENABLE_HYPERLINKS;
  config.pszWindowTitle = L"Zelvo";
  config.pszMainIcon = TD_ERROR_ICON;
  config.pszMainInstruction = L"Could not find the WebView2 Runtime.";
  config.pszContent =
      L"Make sure it is installed or download it from "
      L"<A HREF=\"https://developer.microsoft.com/en-us/microsoft-edge/webview2/\">"
      L"https://developer.microsoft.com/en-us/microsoft-edge/webview2/</A>\n\n"
      L"You may have it installed on another user account, but it is not available for this one.";
  config.pfCallback = [](HWND, UINT msg, WPARAM, LPARAM lParam, LONG_PTR) -> HRESULT {
    if (msg == TDN_HYPERLINK_CLICKED) ShellExecuteW(nullptr, L"open", reinterpret_cast<LPCWSTR>(lParam), nullptr, nullptr, SW_SHOWNORMAL);
    return S_OK;
  };
  TaskDialogIndirect(&config, nullptr, nullptr, nullptr);
}

class WebView2Shell final : public PlatformShell {
 public:
  WebView2Shell(DiagnosticSink log) : log_(std::move(log)) {}

  std::string appOrigin() const override { return kOrigin; }
  void addPageScript(std::string_view source) override { pageScripts_.emplace_back(source); }
  void addSetupStep(std::function<void()> step) override { setupSteps_.push_back(std::move(step)); }

  std::optional<std::string> openExternal(const std::string& url) override {
    const auto result = reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, L"open", widen(url).c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    if (result > 32) return std::nullopt;
    return "could not open " + url + " (error " + std::to_string(result) + ")";
  }

  std::string restartProcess() override {
    wchar_t exe[MAX_PATH];
    GetModuleFileNameW(nullptr, exe, MAX_PATH);
    std::wstring commandLine = GetCommandLineW();
    STARTUPINFOW si{sizeof si};
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(exe, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
      return "cannot start the program again (error " + std::to_string(GetLastError()) + ")";
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    ExitProcess(0);
  }

  void releaseResources() override {
    webview_.reset();
    if (controller_) controller_->Close();
    controller_.reset();
  }

  void deliverToChannel(std::string_view label, std::uint32_t callbackId, const nlohmann::json& payload) override {
    if (label != kMainWindowLabel || !webview_) return;
    const nlohmann::json message{{"callback", callbackId}, {"payload", payload}};
    webview_->PostWebMessageAsJson(widen(message.dump()).c_str());
  }

  int run(const HostConfig& config, CommandRouter& router) override {
    config_ = &config;
    router_ = &router;
    try {
      for (auto& step : setupSteps_) step();
    } catch (const std::exception& e) {
      MessageBoxA(nullptr, e.what(), "error while running the Zelvo application", MB_ICONERROR);
      return 1;
    }
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    WNDCLASSEXW wc{sizeof wc};
    wc.lpfnWndProc = &WebView2Shell::windowProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hIcon = LoadIconW(wc.hInstance, MAKEINTRESOURCEW(1));
    wc.lpszClassName = kWindowClass;
    RegisterClassExW(&wc);

    const UINT dpi = GetDpiForSystem();
    const int width = MulDiv(static_cast<int>(config.window.width), dpi, 96);
    const int height = MulDiv(static_cast<int>(config.window.height), dpi, 96);
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const int x = work.left + ((work.right - work.left) - width) / 2;
    const int y = work.top + ((work.bottom - work.top) - height) / 2;
    hwnd_ = CreateWindowExW(0, kWindowClass, widen(config.window.title).c_str(), WS_OVERLAPPEDWINDOW, x, y, width, height,
                            nullptr, nullptr, wc.hInstance, this);
    if (!hwnd_) return 1;

    // Per-user, per-application storage that survives restarts and updates.
    PWSTR localAppData = nullptr;
    SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &localAppData);
    const std::wstring dataDir = std::wstring(localAppData) + L"\\" + widen(config.identifier) + L"\\EBWebView";
    CoTaskMemFree(localAppData);

    auto options = Microsoft::WRL::Make<CoreWebView2EnvironmentOptions>();
    options->put_AdditionalBrowserArguments(
        L"--disable-features=msWebOOUI,msPdfOOUI,msSmartScreenProtection --autoplay-policy=no-user-gesture-required");
    const HRESULT hr = CreateCoreWebView2EnvironmentWithOptions(
        nullptr, dataDir.c_str(), options.Get(),
        Callback<ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler>(
            [this](HRESULT result, ICoreWebView2Environment* env) -> HRESULT {
              if (FAILED(result)) {
                log_(LogLevel::error, "the web view could not start (HRESULT " + std::to_string(result) + ")");
                PostQuitMessage(1);
                return result;
              }
              environment_ = env;
              return env->CreateCoreWebView2Controller(
                  hwnd_, Callback<ICoreWebView2CreateCoreWebView2ControllerCompletedHandler>(
                             [this](HRESULT r, ICoreWebView2Controller* controller) { return onController(r, controller); })
                             .Get());
            })
            .Get());
    if (hr == HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND)) {
      showMissingRuntimeDialog();
      DestroyWindow(hwnd_);
      return 1;
    }
    if (FAILED(hr)) return 1;

    ShowWindow(hwnd_, SW_SHOWNORMAL);
    SetFocus(hwnd_);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
  }

 private:
  HRESULT onController(HRESULT result, ICoreWebView2Controller* controller) {
    if (FAILED(result) || !controller) return result;
    controller_ = controller;
    controller_->get_CoreWebView2(&webview_);
    resize();
    wil::com_ptr<ICoreWebView2Settings> settings;
    webview_->get_Settings(&settings);
    settings->put_AreDevToolsEnabled(FALSE);
    settings->put_IsZoomControlEnabled(FALSE);

    std::vector<std::string> scripts{kBridgeScript};
    for (const auto& s : pageScripts_) scripts.push_back(s);
    for (const auto& s : scripts) webview_->AddScriptToExecuteOnDocumentCreated(widen(s).c_str(), nullptr);

    webview_->AddWebResourceRequestedFilter((widen(kOrigin) + L"/*").c_str(), COREWEBVIEW2_WEB_RESOURCE_CONTEXT_ALL);
    webview_->add_WebResourceRequested(
        Callback<ICoreWebView2WebResourceRequestedEventHandler>(
            [this](ICoreWebView2*, ICoreWebView2WebResourceRequestedEventArgs* args) { return onResource(args); })
            .Get(),
        nullptr);
    webview_->add_WebMessageReceived(
        Callback<ICoreWebView2WebMessageReceivedEventHandler>(
            [this](ICoreWebView2*, ICoreWebView2WebMessageReceivedEventArgs* args) { return onMessage(args); })
            .Get(),
        nullptr);
    webview_->add_NewWindowRequested(
        Callback<ICoreWebView2NewWindowRequestedEventHandler>(
            [](ICoreWebView2*, ICoreWebView2NewWindowRequestedEventArgs* args) {
              args->put_Handled(TRUE);  // one window only
              return S_OK;
            })
            .Get(),
        nullptr);
    webview_->Navigate((widen(kOrigin) + L"/" + widen(config_->startPage)).c_str());
    return S_OK;
  }

  HRESULT onResource(ICoreWebView2WebResourceRequestedEventArgs* args) {
    wil::com_ptr<ICoreWebView2WebResourceRequest> request;
    args->get_Request(&request);
    wil::unique_cotaskmem_string uri;
    request->get_Uri(&uri);
    const std::string url = narrow(uri.get());
    const std::string path = url.size() > sizeof kOrigin - 1 ? url.substr(sizeof kOrigin - 1) : "/";
    AssetResponse r = serveAsset(*config_->assets, path, ServeOptions{config_->securityPolicy, kOrigin, randomNonce}, log_);
    std::string headers = "Content-Type: " + r.contentType + "\r\nAccess-Control-Allow-Origin: " + r.allowOrigin;
    if (r.securityPolicy) headers += "\r\nContent-Security-Policy: " + *r.securityPolicy;
    wil::com_ptr<IStream> body = SHCreateMemStream(reinterpret_cast<const BYTE*>(r.body.data()), static_cast<UINT>(r.body.size()));
    wil::com_ptr<ICoreWebView2WebResourceResponse> response;
    environment_->CreateWebResourceResponse(body.get(), r.status, r.status == 200 ? L"OK" : L"Not Found",
                                            widen(headers).c_str(), &response);
    return args->put_Response(response.get());
  }

  HRESULT onMessage(ICoreWebView2WebMessageReceivedEventArgs* args) {
    wil::unique_cotaskmem_string text, source;
    if (FAILED(args->TryGetWebMessageAsString(&text))) return S_OK;
    args->get_Source(&source);
    auto parsed = nlohmann::json::parse(narrow(text.get()), nullptr, false);
    if (!parsed.is_object() || !parsed.contains("id")) return S_OK;
    const nlohmann::json id = parsed["id"];
    parsed.erase("id");
    router_->dispatch(parsed.dump(), CommandContext{std::string(kMainWindowLabel), narrow(source.get()), *this},
                      [this, id](CommandOutcome outcome) {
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
    if (!controller_) return;
    RECT bounds;
    GetClientRect(hwnd_, &bounds);
    controller_->put_Bounds(bounds);
  }

  static LRESULT CALLBACK windowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NCCREATE) {
      SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    }
    auto* self = reinterpret_cast<WebView2Shell*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    switch (msg) {
      case WM_SIZE:
        if (self) self->resize();
        return 0;
      case WM_GETMINMAXINFO:
        if (self && self->config_) {
          const UINT dpi = GetDpiForWindow(hwnd);
          auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
          info->ptMinTrackSize.x = MulDiv(static_cast<int>(self->config_->window.minWidth), dpi, 96);
          info->ptMinTrackSize.y = MulDiv(static_cast<int>(self->config_->window.minHeight), dpi, 96);
        }
        return 0;
      case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
      default:
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
  }

  DiagnosticSink log_;
  std::vector<std::string> pageScripts_;
  std::vector<std::function<void()>> setupSteps_;
  const HostConfig* config_ = nullptr;
  CommandRouter* router_ = nullptr;
  HWND hwnd_ = nullptr;
  wil::com_ptr<ICoreWebView2Environment> environment_;
  wil::com_ptr<ICoreWebView2Controller> controller_;
  wil::com_ptr<ICoreWebView2> webview_;
};

}  // namespace

std::unique_ptr<PlatformShell> makePlatformShell(int, char**, DiagnosticSink log) {
  return std::make_unique<WebView2Shell>(std::move(log));
}

}  // namespace zelvo::host
