// What the extensions ask of the desktop: open a link with the user's default handler, restart.
#include <gio/gio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "glib_handles.hpp"
#include "gtk_shell.hpp"

namespace zelvo::host {

std::optional<std::string> GtkShell::openExternal(const std::string& url) {
  GErrorSlot error;
  if (g_app_info_launch_default_for_uri(url.c_str(), nullptr, error.out())) return std::nullopt;
  std::string reason = error.message("no handler");
  // Desktops without GIO handlers for the scheme still have xdg-open; the URL is one argv element,
  // never part of a shell command line.
  const gchar* argv[] = {"xdg-open", url.c_str(), nullptr};
  if (g_spawn_async(nullptr, const_cast<gchar**>(argv), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr,
                    error.out()))
    return std::nullopt;
  reason += std::string("; xdg-open: ") + error.message("failed");
  return "could not open " + url + ": " + reason;
}

std::string GtkShell::restartProcess() {
  std::fflush(stdout);
  std::fflush(stderr);
  std::vector<char*> argv;
  for (auto& a : args_) argv.push_back(a.data());
  argv.push_back(nullptr);
  execv(executablePath_.c_str(), argv.data());
  return std::string("cannot start the program again: ") + std::strerror(errno);
}

}  // namespace zelvo::host
