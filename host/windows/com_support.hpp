// The little COM plumbing the WebView2 seam needs: an owning interface pointer and handler objects made
// from lambdas (the vendor's WRL helpers are not available to this build).
#pragma once
#include <atomic>
#include <utility>

#include "webview2.hpp"

namespace zelvo::host::windows {

template <class T>
class ComPtr {
 public:
  ComPtr() = default;
  ComPtr(const ComPtr& other) : p_(other.p_) {
    if (p_) p_->AddRef();
  }
  ComPtr& operator=(ComPtr other) {
    std::swap(p_, other.p_);
    return *this;
  }
  ~ComPtr() { reset(); }
  // Takes a reference the caller already holds (a pointer an interface method handed out).
  static ComPtr adopt(T* p) {
    ComPtr c;
    c.p_ = p;
    return c;
  }
  // Adds a reference to a borrowed pointer (the arguments a handler receives).
  static ComPtr retain(T* p) {
    if (p) p->AddRef();
    return adopt(p);
  }
  void reset() {
    if (p_) p_->Release();
    p_ = nullptr;
  }
  T** put() {
    reset();
    return &p_;
  }
  T* get() const { return p_; }
  T* operator->() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }

 private:
  T* p_ = nullptr;
};

template <class Method>
struct InvokeSignature;
template <class C, class A, class B>
struct InvokeSignature<HRESULT (STDMETHODCALLTYPE C::*)(A, B)> {
  using First = A;
  using Second = B;
};

// A COM object implementing one handler interface (every WebView2 handler has one two-argument Invoke)
// by forwarding Invoke to a callable.
template <class Interface, class Fn>
class Handler final : public Interface {
  using Signature = InvokeSignature<decltype(&Interface::Invoke)>;

 public:
  explicit Handler(Fn fn) : fn_(std::move(fn)) {}
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
    if (!object) return E_POINTER;
    if (IsEqualIID(riid, Interface::iid) || IsEqualIID(riid, IID_IUnknown)) {
      *object = static_cast<Interface*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
  }
  HRESULT STDMETHODCALLTYPE Invoke(typename Signature::First a, typename Signature::Second b) override {
    return fn_(a, b);
  }

 private:
  Fn fn_;
  std::atomic<ULONG> refs_{1};
};

template <class Interface, class Fn>
ComPtr<Interface> makeHandler(Fn fn) {
  return ComPtr<Interface>::adopt(new Handler<Interface, Fn>(std::move(fn)));
}

}  // namespace zelvo::host::windows
