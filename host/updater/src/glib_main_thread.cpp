#include "glib_main_thread.hpp"

#include <glib.h>

namespace zelvo::updater {

MainThreadPoster glibMainThreadPoster() {
  return [](std::function<void()> task) {
    auto* owned = new std::function<void()>(std::move(task));
    // Idle sources of one priority run in the order they were added, so channel messages keep their order.
    g_idle_add_full(
        G_PRIORITY_DEFAULT,
        [](gpointer data) -> gboolean {
          (*static_cast<std::function<void()>*>(data))();
          return G_SOURCE_REMOVE;
        },
        owned, [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
  };
}

}  // namespace zelvo::updater
