#include "win32_main_thread.hpp"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <deque>
#include <memory>
#include <mutex>

namespace zelvo::host::windows {

namespace {

// A message-only window owned by the main thread: posting to it wakes the loop even while a modal dialog
// or a menu runs its own loop, which a thread message would not survive.
class TaskQueue {
 public:
  TaskQueue() {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = &TaskQueue::proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"ZelvoMainThreadTasks";
    RegisterClassExW(&wc);
    hwnd_ = CreateWindowExW(0, wc.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }

  void post(std::function<void()> task) {
    {
      std::lock_guard lock(mutex_);
      tasks_.push_back(std::move(task));
    }
    PostMessageW(hwnd_, kRunTasks, 0, 0);
  }

 private:
  static constexpr UINT kRunTasks = WM_APP + 1;

  void runPending() {
    for (;;) {
      std::function<void()> task;
      {
        std::lock_guard lock(mutex_);
        if (tasks_.empty()) return;
        task = std::move(tasks_.front());
        tasks_.pop_front();
      }
      task();
    }
  }

  static LRESULT CALLBACK proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == kRunTasks) {
      if (auto* self = reinterpret_cast<TaskQueue*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA))) self->runPending();
      return 0;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
  }

  HWND hwnd_ = nullptr;
  std::mutex mutex_;
  std::deque<std::function<void()>> tasks_;
};

}  // namespace

zelvo::updater::MainThreadPoster win32MainThreadPoster() {
  auto queue = std::make_shared<TaskQueue>();
  return [queue](std::function<void()> task) { queue->post(std::move(task)); };
}

}  // namespace zelvo::host::windows
