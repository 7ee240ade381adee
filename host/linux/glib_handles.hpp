// Owners of GLib and GObject references. Each handle gives back what it holds exactly once, when it goes
// out of scope, so an early return or an exception neither leaks a reference nor releases one twice.
#pragma once
#include <glib-object.h>
#include <webkit2/webkit2.h>

#include <memory>

namespace zelvo::host {

struct GObjectUnref {
  void operator()(gpointer object) const { g_object_unref(object); }
};
/** A GObject reference this scope owns (from a `_new` call or a `transfer full` getter). */
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

struct GBytesUnref {
  void operator()(GBytes* bytes) const { g_bytes_unref(bytes); }
};
using GBytesPtr = std::unique_ptr<GBytes, GBytesUnref>;

struct GFree {
  void operator()(gpointer memory) const { g_free(memory); }
};
/** A string GLib allocated (g_build_filename, g_io_channel_read_line, jsc_value_to_json, ...). */
using GCharPtr = std::unique_ptr<gchar, GFree>;

struct GIOChannelUnref {
  void operator()(GIOChannel* channel) const { g_io_channel_unref(channel); }
};
using GIOChannelPtr = std::unique_ptr<GIOChannel, GIOChannelUnref>;

struct UserScriptUnref {
  void operator()(WebKitUserScript* script) const { webkit_user_script_unref(script); }
};
using UserScriptPtr = std::unique_ptr<WebKitUserScript, UserScriptUnref>;

struct GErrorFree {
  void operator()(GError* error) const { g_error_free(error); }
};
using GErrorPtr = std::unique_ptr<GError, GErrorFree>;

/** Receives the error of a call that reports through `GError**`: `GErrorSlot error; call(..., error.out());`. */
class GErrorSlot {
 public:
  GErrorSlot() = default;
  GErrorSlot(const GErrorSlot&) = delete;
  GErrorSlot& operator=(const GErrorSlot&) = delete;
  ~GErrorSlot() { g_clear_error(&error_); }

  /** The slot for the next call; an error left from an earlier call is released first. */
  GError** out() {
    g_clear_error(&error_);
    return &error_;
  }
  const char* message(const char* fallback) const { return error_ ? error_->message : fallback; }

 private:
  GError* error_ = nullptr;
};

}  // namespace zelvo::host
