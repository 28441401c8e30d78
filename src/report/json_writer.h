#pragma once
// A small streaming JSON writer: objects, arrays, strings and numbers,
// indented two spaces. Texts that are not valid UTF-8 have their bad bytes
// replaced by U+FFFD, so the output always parses.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace closeout {

class JsonWriter {
 public:
  JsonWriter& begin_object();
  JsonWriter& end_object();
  JsonWriter& begin_array();
  JsonWriter& end_array();
  JsonWriter& key(std::string_view name);  // inside an object, before its value

  JsonWriter& string(std::string_view utf8);
  JsonWriter& number(double value);  // shortest round-trip form; null when not finite
  JsonWriter& number(float value);   // shortest form that reads back as this float
  JsonWriter& number(std::int64_t value);
  JsonWriter& boolean(bool value);
  JsonWriter& null();

  // The document, with a final newline.
  std::string text() const { return out_ + "\n"; }

 private:
  void before_value();
  template <typename Real>
  void shortest(Real value);
  void open(char bracket);
  void close(char bracket);

  std::string out_;
  std::vector<bool> has_members_;  // per open object or array
  bool after_key_ = false;
};

}  // namespace closeout
