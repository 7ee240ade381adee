// The WebAssembly module's interface: the app allocates a buffer, writes UTF-8 JSON into it, calls
// zelvo_call and reads the UTF-8 JSON answer from the returned pointer and zelvo_result_size().
#include <cstdlib>
#include <cstring>
#include <string>

#include "api/dispatch.hpp"

namespace {
std::string g_result;
}

extern "C" {

__attribute__((export_name("alloc"))) void* zelvo_alloc(std::size_t size) { return std::malloc(size ? size : 1); }

__attribute__((export_name("free"))) void zelvo_free(void* ptr) { std::free(ptr); }

// Takes ownership of nothing: the caller frees its input buffer. The result stays valid until the
// next call.
__attribute__((export_name("zelvo_call"))) const char* zelvo_call(const char* input, std::size_t size) {
  g_result = zelvo::api::callBatch(std::string_view(input ? input : "", input ? size : 0));
  return g_result.data();
}

__attribute__((export_name("zelvo_result_size"))) std::size_t zelvo_result_size() { return g_result.size(); }
}
