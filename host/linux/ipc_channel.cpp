// The bridge's command channel: pages POST their commands to ipc://localhost/invoke (see bridge.js), and
// the answer is the command's JSON result or its error text.
#include <libsoup/soup.h>

#include <memory>
#include <optional>
#include <string>

#include "glib_handles.hpp"
#include "gtk_shell.hpp"

namespace zelvo::host {

namespace {

// Bridge messages are small JSON texts; anything larger is not one.
constexpr gsize kMaxBridgeMessageBytes = 1 << 20;

std::optional<std::string> readRequestBody(WebKitURISchemeRequest* request) {
  GObjectPtr<GInputStream> stream(webkit_uri_scheme_request_get_http_body(request));
  if (!stream) return std::string();
  std::string body;
  char chunk[16384];
  for (;;) {
    const gssize n = g_input_stream_read(stream.get(), chunk, sizeof chunk, nullptr, nullptr);
    if (n < 0 || body.size() + static_cast<gsize>(n) > kMaxBridgeMessageBytes) return std::nullopt;
    if (n == 0) break;
    body.append(chunk, static_cast<std::size_t>(n));
  }
  return body;
}

void finishIpc(WebKitURISchemeRequest* request, guint status, const std::string& body, const char* contentType,
               const std::string& allowOrigin) {
  auto* copy = new std::string(body);
  GBytesPtr bytes(g_bytes_new_with_free_func(
      copy->data(), copy->size(), [](gpointer p) { delete static_cast<std::string*>(p); }, copy));
  GObjectPtr<GInputStream> stream(g_memory_input_stream_new_from_bytes(bytes.get()));
  GObjectPtr<WebKitURISchemeResponse> response(
      webkit_uri_scheme_response_new(stream.get(), static_cast<gint64>(body.size())));
  webkit_uri_scheme_response_set_status(response.get(), status, nullptr);
  webkit_uri_scheme_response_set_content_type(response.get(), contentType);
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", contentType);
  soup_message_headers_append(headers, "Cache-Control", "no-store");
  // Only the application may read the answer; to anyone else the request simply fails.
  if (!allowOrigin.empty()) soup_message_headers_append(headers, "Access-Control-Allow-Origin", allowOrigin.c_str());
  webkit_uri_scheme_response_set_http_headers(response.get(), headers);  // takes ownership
  webkit_uri_scheme_request_finish_with_response(request, response.get());
}

}  // namespace

// A command from a page. The sender is whoever the web engine names in the request's Origin header: the
// document (top page or frame) that called fetch, not whatever the view happens to show by the time the
// request arrives. A request without an Origin header (a plain load of the address) has no sender and is
// refused like any page outside the application.
void GtkShell::onIpcRequest(WebKitURISchemeRequest* request, gpointer raw) {
  auto* self = static_cast<GtkShell*>(raw);
  Window* window = self->windowOf(webkit_uri_scheme_request_get_web_view(request));
  SoupMessageHeaders* headers = webkit_uri_scheme_request_get_http_headers(request);
  const char* origin = headers ? soup_message_headers_get_one(headers, "Origin") : nullptr;
  const std::string sender = origin ? origin : "";
  const std::string allowOrigin = !sender.empty() && sender == self->router_->appOrigin() ? sender : std::string();
  const char* method = webkit_uri_scheme_request_get_http_method(request);
  if (!window || !method || std::string_view(method) != "POST") {
    self->log_(LogLevel::warn, "refused a bridge request that is not a command (" + std::string(method ? method : "?") +
                                   " from " + (sender.empty() ? "no origin" : sender) + ")");
    return finishIpc(request, 405, "bridge commands are POST requests", "text/plain; charset=utf-8", allowOrigin);
  }
  auto body = readRequestBody(request);
  if (!body)
    return finishIpc(request, 413, "the bridge message is too large", "text/plain; charset=utf-8", allowOrigin);

  // The request stays alive until the command answers; the answer may come later, from another callback.
  std::shared_ptr<WebKitURISchemeRequest> pending(WEBKIT_URI_SCHEME_REQUEST(g_object_ref(request)), GObjectUnref{});
  self->router_->dispatch(
      *body, CommandContext{window->label, sender, *self}, [pending, allowOrigin](CommandOutcome outcome) {
        if (auto* result = std::get_if<nlohmann::json>(&outcome))
          finishIpc(pending.get(), 200, result->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                    "application/json", allowOrigin);
        else finishIpc(pending.get(), 400, std::get<std::string>(outcome), "text/plain; charset=utf-8", allowOrigin);
      });
}

}  // namespace zelvo::host
