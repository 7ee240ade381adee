// Test-only remote control, on when ZELVO_TEST_CONTROL is set: the host-level tests drive the real
// window through JSON lines on stdin and read answers and events from stdout ("zelvo-test {...}").
// It never opens a socket, so only the process that started the host can use it.
#pragma once
#include <glib.h>

#include <nlohmann/json.hpp>

#include "glib_handles.hpp"
#include "gtk_shell.hpp"

namespace zelvo::host {

class TestControl {
 public:
  explicit TestControl(GtkShell& shell);
  ~TestControl();
  void watch(GtkShell::Window& window);
  static void emit(const nlohmann::json& line);

 private:
  static gboolean onInput(GIOChannel* channel, GIOCondition condition, gpointer self);
  void handle(const nlohmann::json& command);

  GtkShell& shell_;
  GIOChannelPtr input_;
  guint watch_ = 0;
};

}  // namespace zelvo::host
