#pragma once
// Answers written from the engine's JSON values, through the one JSON answer writer
// (http::Response::jsonText), so they carry the same headers as every other answer.
#include "http/message.hpp"
#include "json/json.hpp"

namespace zelvo::server::api {

inline http::Response jsonAnswer(int status, const zelvo::json::Value& body) {
  return http::Response::jsonText(status, zelvo::json::write(body));
}

}  // namespace zelvo::server::api
