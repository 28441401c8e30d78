#pragma once
// closeout-report on Windows: its arguments and its output in UTF-8 whatever
// the console's code page. Windows only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace closeout::windows {

// The program's arguments (without the program name) as UTF-8, from the
// UTF-16 command line: argv holds them in the ANSI code page, where a
// folder named "Peña" or "Ærø" may not fit.
std::vector<std::string> utf8_arguments();

// UTF-8 text in a code page: what the code page cannot show becomes "?",
// an invalid UTF-8 sequence U+FFFD first. CP_UTF8 gives the text unchanged.
std::string in_code_page(std::string_view utf8, unsigned code_page);

// The length of the longest start of `bytes` that ends on a whole UTF-8
// sequence (an invalid byte counts as whole), so that a sequence is never
// written in two parts.
std::size_t whole_sequences(std::string_view bytes);

// While it lives, std::cout and std::cerr write UTF-8: a console is switched
// to UTF-8 (SetConsoleOutputCP) and switched back at the end; where that
// fails, the text goes out in the console's own code page. Output to a file
// or a pipe is the UTF-8 bytes as they are, "\n" not made "\r\n", so a
// report saved with ">" is the same as one written with --output.
class ConsoleOutput {
 public:
  ConsoleOutput();
  ~ConsoleOutput();
  ConsoleOutput(const ConsoleOutput&) = delete;
  ConsoleOutput& operator=(const ConsoleOutput&) = delete;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace closeout::windows
