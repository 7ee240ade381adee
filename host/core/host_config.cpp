/*
 * Builds the start-up configuration and runs a builder on a dedicated thread. buildHostConfig
 * requires a start page, derives the policy from the backend origin and keeps a pointer to the
 * store, so the store must outlive the config. buildConfigOnThread joins before returning, which
 * keeps its stack-held job and the builder valid while the thread runs.
 */
#include "host_config.hpp"

#include <pthread.h>

#include <stdexcept>

#include "security_policy.hpp"

namespace zelvo::host {

HostConfig buildHostConfig(const AssetStore& store, std::string appOrigin, std::string backendOrigin) {
  if (!store.find("/index.html")) throw std::runtime_error("the asset store has no /index.html start page");
  HostConfig c;
  c.appOrigin = std::move(appOrigin);
  c.securityPolicy = defaultSecurityPolicy(backendOrigin);
  if (parsePolicy(c.securityPolicy).empty()) throw std::runtime_error("the security policy is empty");
  c.assets = &store;
  return c;
}

namespace {

struct ThreadJob {
  const std::function<HostConfig()>* builder;
  ConfigOutcome outcome;
};

void* runJob(void* raw) {
  auto* job = static_cast<ThreadJob*>(raw);
  try {
    job->outcome = (*job->builder)();
  } catch (const std::exception& e) { job->outcome = std::string(e.what()); } catch (...) {
    job->outcome = std::string("unknown failure");
  }
  return nullptr;
}

}  // namespace

ConfigOutcome buildConfigOnThread(const std::function<HostConfig()>& builder, std::size_t stackSize) {
  // outcome starts as ThreadStartFailure and is overwritten by runJob, and it is read only after
  // the join.
  ThreadJob job{&builder, ThreadStartFailure{}};
  pthread_attr_t attr;
  if (pthread_attr_init(&attr) != 0) return ThreadStartFailure{};
  pthread_t thread;
  const bool started =
      pthread_attr_setstacksize(&attr, stackSize) == 0 && pthread_create(&thread, &attr, runJob, &job) == 0;
  pthread_attr_destroy(&attr);
  if (!started) return ThreadStartFailure{};
#if defined(__linux__)
  // The 13-character name fits within Linux's 15-character limit on thread names.
  pthread_setname_np(thread, "create-config");
#endif
  pthread_join(thread, nullptr);
  return std::move(job.outcome);
}

}  // namespace zelvo::host
