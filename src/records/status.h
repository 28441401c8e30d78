/*
 * Holds a failure as a code and a reason text that travels up to where a message is shown. A
 * default-constructed Status is ok with an empty message.
 */
#pragma once
// Failures as small values with a reason, carried up to where a message is shown.

#include <string>
#include <utility>

namespace closeout {

class Status {
 public:
  enum class Code { ok, not_found, io_error, invalid_argument, out_of_range };

  Status() = default;
  static Status Ok() { return {}; }
  static Status NotFound(std::string message) { return {Code::not_found, std::move(message)}; }
  static Status IoError(std::string message) { return {Code::io_error, std::move(message)}; }
  static Status InvalidArgument(std::string message) {
    return {Code::invalid_argument, std::move(message)};
  }
  static Status OutOfRange(std::string message) { return {Code::out_of_range, std::move(message)}; }

  bool ok() const { return code_ == Code::ok; }
  Code code() const { return code_; }
  const std::string& message() const { return message_; }

 private:
  // Private, so a Status with any code other than ok comes only from the named factories, which
  // move their message in.
  Status(Code code, std::string message) : code_(code), message_(std::move(message)) {}
  Code code_ = Code::ok;
  std::string message_;
};

}  // namespace closeout
