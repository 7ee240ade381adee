/*
 * Runs the SQLite store against an in-memory database, checking that migrations can run twice,
 * that placeholders bind values, and that duplicate keys, failed transactions and unknown URL
 * schemes surface as exceptions. It then checks that mail header values containing line breaks
 * cannot start new headers.
 */
#include <gtest/gtest.h>

#include "mail/outbox.hpp"
#include "store/database.hpp"

using namespace zelvo::server;

TEST(SqliteStorage, MigratesIdempotentlyBindsReusedPlaceholdersAndReportsDuplicates) {
  auto db = store::openDatabase("sqlite::memory:", 1);
  store::migrate(*db);
  const auto applied = db->exec("SELECT COUNT(*) FROM schema_migrations").rows[0].integer(0);
  EXPECT_GE(applied, 1);
  store::migrate(*db);  // a second start finds nothing to do
  EXPECT_EQ(db->exec("SELECT COUNT(*) FROM schema_migrations").rows[0].integer(0), applied);

  // $3 appears twice, so actor and action both take the third argument. That text contains "$1"
  // and quotes, which must come back unchanged.
  db->exec("INSERT INTO audit_log (id, at, actor, action, detail) VALUES ($1, $2, $3, $3, $4)",
           {std::string("a1"), std::int64_t{5}, std::string("it's $1 'quoted'"), std::string("d")});
  auto r = db->exec("SELECT actor, action, at FROM audit_log WHERE id = $1", {std::string("a1")});
  ASSERT_EQ(r.rows.size(), 1u);
  EXPECT_EQ(r.rows[0].text(0), "it's $1 'quoted'");  // bound, never spliced into the text
  EXPECT_EQ(r.rows[0].text(1), r.rows[0].text(0));
  EXPECT_EQ(r.rows[0].integer(2), 5);
  // Reusing id a1 must raise store::UniqueViolation, not a generic error.
  EXPECT_THROW(db->exec("INSERT INTO audit_log (id, at, actor, action) VALUES ($1, 1, 'x', 'y')", {std::string("a1")}),
               store::UniqueViolation);

  // A failed transaction leaves nothing behind.
  EXPECT_THROW(db->transaction([](store::Connection& c) {
    c.exec("INSERT INTO audit_log (id, at, actor, action) VALUES ('t1', 1, 'x', 'y')");
    throw std::runtime_error("abort");
  }),
               std::runtime_error);
  // The throwing lambda's insert was rolled back, yet its exception still reached the caller.
  EXPECT_TRUE(db->exec("SELECT id FROM audit_log WHERE id = 't1'").empty());
  EXPECT_THROW(store::openDatabase("mysql://x", 1), std::invalid_argument);
}

TEST(Outbox, HeaderValuesCannotAddHeaders) {
  const auto text =
      mail::formatMessage({"a@example.com\r\nBcc: victim@example.org", "Hi\nBcc: x@example.org", "line1\nline2"},
                          "Zelvo <no-reply@zelvo.local>", 0, "id@zelvo.local");
  // Neither the CRLF in the recipient nor the bare LF in the subject produced a line starting with
  // Bcc.
  EXPECT_EQ(text.find("\r\nBcc:"), std::string::npos);
  // Bare LFs in the body come out as CRLF after the blank line that ends the headers.
  EXPECT_NE(text.find("\r\n\r\nline1\r\nline2\r\n"), std::string::npos);
  const auto japanese = mail::formatMessage({"a@example.com", "確認コード", "x"}, "z@zelvo.local", 0, "id");
  // A non-ASCII subject is expected as a UTF-8 Base64 encoded word.
  EXPECT_NE(japanese.find("Subject: =?UTF-8?B?56K66KqN44Kz44O844OJ?="), std::string::npos);
}
