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
  JsonWriter() = default;
  // A writer that goes on inside `depth` open objects and arrays, for a
  // piece of a document written elsewhere; `has_members`: the innermost
  // one has members before the piece.
  JsonWriter(std::size_t depth, bool has_members) : has_members_(depth, true) {
    if (depth > 0) has_members_.back() = has_members;
  }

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
  // A number as number() writes it, appended to *out.
  static void append_number(std::string* out, double value);
  static void append_number(std::string* out, float value);
  static void append_number(std::string* out, std::int64_t value);
  // A value the caller writes itself, whole, onto the end of the text
  // returned: for values of one shape written millions of times.
  std::string& value_text() {
    before_value();
    return out_;
  }

  // The document, with a final newline.
  std::string text() const { return out_ + "\n"; }
  // The text written so far and *other swap places: a document written in
  // pieces hands each piece on and goes on in the buffer it is given.
  void swap_text(std::string& other) { out_.swap(other); }
  // The innermost open object or array has members, written elsewhere.
  void members_written_elsewhere() { has_members_.back() = true; }

 private:
  void before_value();
  template <typename Real>
  static void append_shortest(std::string* out, Real value);
  void open(char bracket);
  void close(char bracket);

  std::string out_;
  std::vector<bool> has_members_;  // per open object or array
  bool after_key_ = false;
};

}  // namespace closeout
