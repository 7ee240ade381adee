/* Baseline for the host's start-up benchmark: the plainest WebKitGTK 4.1 window that loads a URL and,
 * once the page has painted, prints the wall-clock time of its first contentful paint (ms since the
 * epoch) and exits. Usage: zelvo-bare-webview URL */
#include <stdio.h>
#include <webkit2/webkit2.h>

static const char* kFirstPaint = "return await new Promise((resolve) => {"
                                 "  const done = (e) => resolve(performance.timeOrigin + e.startTime);"
                                 "  const seen = performance.getEntriesByName('first-contentful-paint')[0];"
                                 "  if (seen) return done(seen);"
                                 "  new PerformanceObserver((list) => {"
                                 "    const e = list.getEntriesByName('first-contentful-paint')[0];"
                                 "    if (e) done(e);"
                                 "  }).observe({ type: 'paint', buffered: true });"
                                 "});";

static void on_paint(GObject* view, GAsyncResult* result, gpointer data) {
  (void)data;
  GError* error = NULL;
  JSCValue* value = webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(view), result, &error);
  if (value) {
    printf("first-paint %.3f\n", jsc_value_to_double(value));
    g_object_unref(value);
  } else {
    fprintf(stderr, "zelvo-bare-webview: %s\n", error ? error->message : "no paint time");
  }
  fflush(stdout);
  gtk_main_quit();
}

static void on_load(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
  (void)data;
  if (event != WEBKIT_LOAD_FINISHED) return;
  webkit_web_view_call_async_javascript_function(view, kFirstPaint, -1, NULL, NULL, NULL, NULL, on_paint, NULL);
}

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: zelvo-bare-webview URL\n");
    return 2;
  }
  gtk_init(&argc, &argv);
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 1360, 860);
  WebKitWebView* view = WEBKIT_WEB_VIEW(webkit_web_view_new());
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
  g_signal_connect(view, "load-changed", G_CALLBACK(on_load), NULL);
  webkit_web_view_load_uri(view, argv[1]);
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
