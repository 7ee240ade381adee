#pragma once
// The server calls the engines from several threads; the WebAssembly module has one thread and its C++
// library has no mutex, so the lock is a no-op there.
#if defined(__wasi__)
namespace zelvo::places {
struct Mutex {
  void lock() {}
  void unlock() {}
};
}  // namespace zelvo::places
#else
#include <mutex>
namespace zelvo::places {
using Mutex = std::mutex;
}
#endif

namespace zelvo::places {
class Guard {
 public:
  explicit Guard(Mutex& m) : m_(m) { m_.lock(); }
  ~Guard() { m_.unlock(); }
  Guard(const Guard&) = delete;
  Guard& operator=(const Guard&) = delete;

 private:
  Mutex& m_;
};
}  // namespace zelvo::places
