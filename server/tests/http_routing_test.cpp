/*
 * Exercises the HTTP layer's routing and raw request parsing. A Router is filled with method and
 * path patterns, and match() reports Found (handing back the handler through its out-pointer),
 * WrongMethod or NotFound. parseRawRequest turns raw request text into a Request, or returns
 * nothing and writes the matching error status into the Response passed to it.
 */
#include <gtest/gtest.h>

#include "http/beast_convert.hpp"
#include "http/router.hpp"

using namespace zelvo::server::http;

// ":id" in a pattern captures one path segment into Request::params under that name.
TEST(Router, MatchesLiteralsAndCapturesAndTellsWrongMethodFromUnknownPath) {
  Router router;
  router.add("GET", "/api/auth/sessions", [](Request&) { return Response::json(200, {{"list", true}}); });
  router.add("DELETE", "/api/auth/sessions/:id", [](Request& r) {
    return Response::json(200, {{"id", r.params["id"]}});
  });
  const RouteHandler* h = nullptr;

  Request del{.method = "DELETE", .path = "/api/auth/sessions/ses_1"};
  ASSERT_EQ(router.match(del, &h), Router::Match::Found);
  EXPECT_EQ((*h)(del).body, R"({"id":"ses_1"})");

  // A trailing slash is ignored and HEAD finds the GET route, so this request matches even though
  // no HEAD route exists.
  Request head{.method = "HEAD", .path = "/api/auth/sessions/"};  // trailing slash, HEAD served as GET
  EXPECT_EQ(router.match(head, &h), Router::Match::Found);

  Request post{.method = "POST", .path = "/api/auth/sessions"};
  // A known path with an unregistered method gives WrongMethod, not NotFound, and methodsFor lists
  // the methods that path does accept.
  EXPECT_EQ(router.match(post, &h), Router::Match::WrongMethod);
  EXPECT_EQ(router.methodsFor("/api/auth/sessions"), std::vector<std::string>{"GET"});

  // The capture spans exactly one segment, so "a/b" does not fit ":id".
  Request deeper{.method = "DELETE", .path = "/api/auth/sessions/a/b"};
  EXPECT_EQ(router.match(deeper, &h), Router::Match::NotFound);
}

// The second argument, 100, is the body size limit: the Content-Length of 500 exceeds it and gets
// 413.
TEST(RawRequestParser, AnswersEachKindOfBrokenRequestWithItsStatus) {
  Response failure;
  auto ok = parseRawRequest(
      "POST /api/x%20y?q=1 HTTP/1.1\r\nHost: a\r\nX-Zelvo-Device-Id: d1\r\nContent-Length: 2\r\n\r\n{}", 100, failure);
  ASSERT_TRUE(ok);
  // The path is percent-decoded, while the query string is kept as sent.
  EXPECT_EQ(ok->path, "/api/x y");
  EXPECT_EQ(ok->query, "q=1");
  // The header is found with a lower-case name although it was sent mixed-case, so header lookup
  // ignores case.
  EXPECT_EQ(ok->header("x-zelvo-device-id"), "d1");
  EXPECT_EQ(ok->body, "{}");

  struct Case {
    std::string raw;
    int status;
  } cases[] = {
      {"POST / HTTP/1.1\r\nContent-Length: 500\r\n\r\n", 413},
      {"GET / HTTP/1.1\r\nX: " + std::string(20000, 'a') + "\r\n\r\n", 431},
      {"NOT HTTP\r\n\r\n", 400},
      {"GET /%zz HTTP/1.1\r\n\r\n", 400},
      {"GET /a%00b HTTP/1.1\r\n\r\n", 400},
      {"GET http://x/ HTTP/1.1\r\n\r\n", 400},
      {"POST / HTTP/1.1\r\nContent-Length: 10\r\n\r\nabc", 400},
  };
  // On refusal the optional is empty and the status is found only in the Response passed by
  // reference.
  for (const auto& c : cases) {
    EXPECT_FALSE(parseRawRequest(c.raw, 100, failure)) << c.raw.substr(0, 30);
    EXPECT_EQ(failure.status, c.status) << c.raw.substr(0, 30);
  }
}
