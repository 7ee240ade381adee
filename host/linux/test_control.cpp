/*
 * Reads JSON commands from stdin one line at a time through a GLib watch on the main loop, carries
 * each out on a shell window, and writes every answer or event as a single "zelvo-test " line on
 * stdout. A command's optional "id" is copied into its answer so the driver can pair them. Eval
 * and snapshot answer later: the id travels in a heap job that the completion callback takes over
 * and frees. Reading stops for good on hang-up or any read status other than normal. watch() adds
 * "load-finished" events for a window.
 */
#include "test_control.hpp"

#include <unistd.h>

#include <cstdio>

namespace zelvo::host {

// The watch is live before the "started" event goes out, so a driver that waits for that event can
// send commands at once.
TestControl::TestControl(GtkShell& shell) : shell_(shell) {
  input_.reset(g_io_channel_unix_new(STDIN_FILENO));
  watch_ = g_io_add_watch(input_.get(), static_cast<GIOCondition>(G_IO_IN | G_IO_HUP), onInput, this);
  emit({{"event", "started"}, {"pid", getpid()}});
}

TestControl::~TestControl() {
  // The watch holds the channel too; it goes first, then the channel is released with the member.
  if (watch_) g_source_remove(watch_);
}

// A dump with indent -1 has no newlines, and ensure_ascii with the replace handler escapes
// non-ASCII and substitutes invalid UTF-8, so each message fills exactly one line. The flush
// pushes it out at once even when stdout is a buffered pipe.
void TestControl::emit(const nlohmann::json& line) {
  std::printf("zelvo-test %s\n", line.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace).c_str());
  std::fflush(stdout);
}

// The handler's user data is the Window's address, so that Window must stay alive as long as its
// view can emit signals. Only WEBKIT_LOAD_FINISHED produces an event.
void TestControl::watch(GtkShell::Window& window) {
  g_signal_connect(window.view, "load-changed",
                   G_CALLBACK(+[](WebKitWebView* view, WebKitLoadEvent event, gpointer raw) {
                     if (event != WEBKIT_LOAD_FINISHED) return;
                     auto* w = static_cast<GtkShell::Window*>(raw);
                     const char* uri = webkit_web_view_get_uri(view);
                     emit({{"event", "load-finished"}, {"window", w->label}, {"uri", uri ? uri : ""}});
                   }),
                   &window);
}

// Hang-up is checked before reading. Clearing watch_ before returning G_SOURCE_REMOVE keeps the
// destructor from removing a source that is already gone.
gboolean TestControl::onInput(GIOChannel* channel, GIOCondition condition, gpointer raw) {
  auto* self = static_cast<TestControl*>(raw);
  if (condition & G_IO_HUP) {
    self->watch_ = 0;
    return G_SOURCE_REMOVE;
  }
  gchar* read = nullptr;
  gsize length = 0;
  const GIOStatus status = g_io_channel_read_line(channel, &read, &length, nullptr, nullptr);
  GCharPtr line(read);
  if (status != G_IO_STATUS_NORMAL) {
    self->watch_ = 0;
    return G_SOURCE_REMOVE;
  }
  // Parsing with exceptions off turns bad text into a discarded value. That value, and any JSON
  // that is not an object, is dropped with no answer, because there is no id to answer to.
  auto command = nlohmann::json::parse(line.get(), nullptr, false);
  if (command.is_object()) self->handle(command);
  return G_SOURCE_CONTINUE;
}

namespace {

struct EvalJob {
  nlohmann::json id;
};

// The unique_ptr frees the job on every path. An undefined result, or a value that yields no JSON
// text, is answered as null.
void onEvalDone(GObject* source, GAsyncResult* result, gpointer raw) {
  std::unique_ptr<EvalJob> job(static_cast<EvalJob*>(raw));
  GErrorSlot error;
  GObjectPtr<JSCValue> value(
      webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(source), result, error.out()));
  if (!value) {
    TestControl::emit({{"id", job->id}, {"error", error.message("evaluation failed")}});
    return;
  }
  nlohmann::json out = nullptr;
  if (!jsc_value_is_undefined(value.get())) {
    GCharPtr json(jsc_value_to_json(value.get(), 0));
    if (json) out = nlohmann::json::parse(json.get(), nullptr, false);
  }
  TestControl::emit({{"id", job->id}, {"result", out}});
}

struct SnapshotJob {
  nlohmann::json id;
  std::string path;
};

// The surface is destroyed before either answer. On success the answer is the path the PNG was
// written to.
void onSnapshotDone(GObject* source, GAsyncResult* result, gpointer raw) {
  std::unique_ptr<SnapshotJob> job(static_cast<SnapshotJob*>(raw));
  GErrorSlot error;
  cairo_surface_t* surface = webkit_web_view_get_snapshot_finish(WEBKIT_WEB_VIEW(source), result, error.out());
  if (!surface) {
    TestControl::emit({{"id", job->id}, {"error", error.message("snapshot failed")}});
    return;
  }
  const auto status = cairo_surface_write_to_png(surface, job->path.c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) TestControl::emit({{"id", job->id}, {"error", cairo_status_to_string(status)}});
  else TestControl::emit({{"id", job->id}, {"result", job->path}});
}

}  // namespace

// The window is looked up before the op is read, defaulting to the main label. open-window does
// not need it: it copies the configured window settings, uses the label "other" unless one is
// given, and opens the app's index page unless a url is given.
void TestControl::handle(const nlohmann::json& c) {
  const nlohmann::json id = c.value("id", nlohmann::json(nullptr));
  const std::string op = c.value("op", "");
  GtkShell::Window* w = shell_.findWindow(c.value("window", std::string(kMainWindowLabel)));
  if (op == "open-window") {
    WindowSettings settings = shell_.config().window;
    settings.label = c.value("label", "other");
    if (shell_.findWindow(settings.label)) return emit({{"id", id}, {"error", "a window with that label exists"}});
    settings.centred = false;
    shell_.createWindow(settings, c.value("url", shell_.appOrigin() + "/index.html"));
    return emit({{"id", id}, {"result", true}});
  }
  // Every op below needs an existing window.
  if (!w) return emit({{"id", id}, {"error", "no such window"}});
  if (op == "eval") {
    const std::string body = c.value("js", "");
    // The text is used as the body of a function called with no arguments. So {"js":"return
    // document.title"} answers with the title, while "document.title" alone answers null.
    webkit_web_view_call_async_javascript_function(w->view, body.c_str(), static_cast<gssize>(body.size()), nullptr,
                                                   nullptr, nullptr, nullptr, onEvalDone, new EvalJob{id});
  } else if (op == "window") {
    gint width = 0, height = 0;
    gtk_window_get_size(GTK_WINDOW(w->window), &width, &height);
    const char* uri = webkit_web_view_get_uri(w->view);
    emit({{"id", id},
          {"result",
           {{"title", gtk_window_get_title(GTK_WINDOW(w->window))},
            {"width", width},
            {"height", height},
            {"uri", uri ? uri : ""}}}});
  } else if (op == "snapshot") {
    webkit_web_view_get_snapshot(w->view, WEBKIT_SNAPSHOT_REGION_VISIBLE, WEBKIT_SNAPSHOT_OPTIONS_NONE, nullptr,
                                 onSnapshotDone, new SnapshotJob{id, c.value("path", "")});
  } else if (op == "channel") {
    // Each element of "payloads" is delivered in order to the same callback id, 0 if none is
    // given. The answer is written after all of them.
    for (const auto& payload : c.value("payloads", nlohmann::json::array()))
      shell_.deliverToChannel(w->label, c.value("callback", 0u), payload);
    emit({{"id", id}, {"result", true}});
  } else if (op == "close") {
    // As if the user closed the window from its title bar.
    emit({{"id", id}, {"result", true}});
    // The answer is already out before the close, because the event loop runs only until the main
    // window closes.
    gtk_window_close(GTK_WINDOW(w->window));
  } else if (op == "navigate") {
    // The answer means only that loading began. Completion arrives later as a "load-finished"
    // event, if watch() was called for this window.
    webkit_web_view_load_uri(w->view, c.value("url", "").c_str());
    emit({{"id", id}, {"result", true}});
  } else {
    emit({{"id", id}, {"error", "unknown op " + op}});
  }
}

}  // namespace zelvo::host
