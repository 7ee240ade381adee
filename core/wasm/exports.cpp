// The WebAssembly module's interface: the app allocates a buffer, writes UTF-8 JSON into it, calls
// zelvo_call and reads the UTF-8 JSON answer from the returned pointer and zelvo_result_size().
// Long review lists skip JSON: the app writes fixed-width records of doubles into a buffer and
// zelvo_schedule_records schedules them in place (layout in study/fsrs_records.hpp).
#include <cstdlib>
#include <cstring>
#include <string>

#include "api/dispatch.hpp"
#include "study/fsrs_records.hpp"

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

// Schedules `count` records in place; the buffer holds count * zelvo_schedule_record_width() doubles.
__attribute__((export_name("zelvo_schedule_records"))) void zelvo_schedule_records(double* records, std::size_t count) {
  if (records) zelvo::study::scheduleRecords(records, count);
}

// The number of doubles in one record, so the app can refuse a module built with another layout.
__attribute__((export_name("zelvo_schedule_record_width"))) std::size_t zelvo_schedule_record_width() {
  return zelvo::study::kScheduleRecordWidth;
}
}
