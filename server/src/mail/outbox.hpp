#pragma once
// Outgoing mail. The outbox writes each message as one RFC 5322 file, so a local user and the tests can
// read the codes; an SMTP sender can implement the same interface later.
#include <string>
#include <vector>

namespace zelvo::server::mail {

struct Message {
  std::string to;
  std::string subject;
  std::string body;  // UTF-8 plain text
};

class MailSender {
 public:
  virtual ~MailSender() = default;
  // False when the message could not be handed over (the caller reports a delivery failure).
  virtual bool send(const Message& message) = 0;
};

class OutboxSender final : public MailSender {
 public:
  OutboxSender(std::string directory, std::string fromAddress);
  bool send(const Message& message) override;

 private:
  std::string directory_;
  std::string from_;
};

// The whole file text of a message (headers, blank line, body), CRLF line ends.
std::string formatMessage(const Message& message, const std::string& from, long long unixMs,
                          const std::string& messageId);

struct OutboxEntry {
  std::string file, date, to, subject;
};
std::vector<OutboxEntry> listOutbox(const std::string& directory);

}  // namespace zelvo::server::mail
