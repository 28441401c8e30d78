/*
 * Gives closeout-report UTF-8 arguments and UTF-8 output on Windows. utf8_arguments narrows the
 * UTF-16 command line. ConsoleOutput's constructor puts stdout and stderr into binary mode when
 * they are not consoles; for console handles it tries to switch the console to CP_UTF8 and points
 * std::cout and std::cerr at ConsoleBuffer objects. A ConsoleBuffer holds up to 4096 bytes and, on
 * overflow, sync or destruction, writes only the whole UTF-8 sequences (whole_sequences),
 * converted by in_code_page, and moves a cut tail to the front of its buffer. The destructor
 * flushes, restores the old stream buffers before destroying the ConsoleBuffers, and then restores
 * the code page.
 */
#include "cli/windows_console.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <streambuf>

#include "records/windows_api.h"

namespace closeout::windows {

std::vector<std::string> utf8_arguments() {
  int count = 0;
  wchar_t** arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  std::vector<std::string> texts;
  if (arguments == nullptr) return texts;
  // Index 0 is the program name, so it is skipped; a null result from CommandLineToArgvW gives no
  // arguments at all.
  for (int i = 1; i < count; ++i) texts.push_back(narrow(arguments[i]));
  ::LocalFree(arguments);
  return texts;
}

std::string in_code_page(std::string_view utf8, unsigned code_page) {
  if (code_page == CP_UTF8) return std::string(utf8);
  const std::wstring wide = widen(utf8);
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  // Code pages such as 65000 (UTF-7) refuse the default character.
  const bool takes_default = code_page != CP_UTF7 && code_page < 50220;
  const char question = '?';
  // The first call has no output buffer and only measures the length the second call needs.
  const int length = ::WideCharToMultiByte(code_page, 0, wide.data(), size, nullptr, 0,
                                           takes_default ? &question : nullptr, nullptr);
  // When the conversion fails, the UTF-8 bytes go out unchanged rather than nothing.
  if (length <= 0) return std::string(utf8);
  std::string out(static_cast<std::size_t>(length), '\0');
  ::WideCharToMultiByte(code_page, 0, wide.data(), size, out.data(), length, takes_default ? &question : nullptr,
                        nullptr);
  return out;
}

std::size_t whole_sequences(std::string_view bytes) {
  // Look back at most three bytes for a lead byte whose sequence is cut.
  const std::size_t end = bytes.size();
  // When three trailing bytes are all continuation bytes, the loop ends without finding a lead
  // byte and the whole length is kept.
  for (std::size_t back = 1; back <= 3 && back <= end; ++back) {
    const auto byte = static_cast<unsigned char>(bytes[end - back]);
    if ((byte & 0xC0) == 0x80) continue;  // a continuation byte: look further back
    const std::size_t needed = byte >= 0xC2 && byte <= 0xDF   ? 2
                               : byte >= 0xE0 && byte <= 0xEF ? 3
                               : byte >= 0xF0 && byte <= 0xF4 ? 4
                                                              : 1;
    // Example: "a\xE2\x82" has end 3; back 1 is the continuation byte 0x82, and back 2 is the lead
    // 0xE2, which needs 3 bytes, more than 2, so 1 is returned and "\xE2\x82" waits.
    // "\xE2\x82\xAC" reaches the lead at back 3, which needs 3, so all 3 bytes are whole.
    return needed > back ? end - back : end;
  }
  return end;
}

namespace {

// Text for a console: whole UTF-8 sequences only, converted to `code_page`
// (unchanged for CP_UTF8) and written with WriteFile.
class ConsoleBuffer final : public std::streambuf {
 public:
  ConsoleBuffer(HANDLE console, unsigned code_page) : console_(console), code_page_(code_page) {
    setp(buffer_, buffer_ + sizeof buffer_);
  }
  // Passes true so that a cut sequence left at the end is still written, not dropped.
  ~ConsoleBuffer() override { flush(true); }

 protected:
  // Called when the buffer is full. A flush leaves at most three cut bytes, so there is room for
  // `c` afterwards; a failed write returns eof.
  int_type overflow(int_type c) override {
    if (!flush(false)) return traits_type::eof();
    // An eof argument only asks for the flush, which must report success with a value other than
    // eof.
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
  }
  int sync() override { return flush(false) ? 0 : -1; }

 private:
  // Writes what is buffered, but for a cut sequence at the end unless `all`.
  bool flush(bool all) {
    const std::string_view pending(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    const std::size_t whole = all ? pending.size() : whole_sequences(pending);
    const std::string out = in_code_page(pending.substr(0, whole), code_page_);
    bool ok = true;
    // WriteFile may write fewer bytes than asked, so it is called again for the rest; zero bytes
    // written ends the loop as a failure.
    for (std::size_t done = 0; done < out.size() && ok;) {
      DWORD written = 0;
      ok = ::WriteFile(console_, out.data() + done, static_cast<DWORD>(out.size() - done), &written, nullptr) &&
           written > 0;
      done += written;
    }
    // The tail is copied into its own string before being written back, because `pending` views
    // buffer_ itself.
    const std::string rest(pending.substr(whole));
    rest.copy(buffer_, rest.size());
    setp(buffer_, buffer_ + sizeof buffer_);
    // The carried bytes count as already put, so new text follows them and completes the sequence.
    pbump(static_cast<int>(rest.size()));
    return ok;
  }

  HANDLE console_;
  unsigned code_page_;
  char buffer_[4096];
};

// GetConsoleMode succeeds only for a console, so files and pipes fail here.
bool is_console(HANDLE handle) {
  DWORD mode = 0;
  return handle != INVALID_HANDLE_VALUE && handle != nullptr && ::GetConsoleMode(handle, &mode);
}

}  // namespace

struct ConsoleOutput::State {
  UINT old_code_page = 0;  // to switch the console back; 0 when unchanged
  std::unique_ptr<ConsoleBuffer> out, err;
  std::streambuf* old_out = nullptr;
  std::streambuf* old_err = nullptr;
};

ConsoleOutput::ConsoleOutput() : state_(std::make_unique<State>()) {
  const HANDLE out = ::GetStdHandle(STD_OUTPUT_HANDLE);
  const HANDLE err = ::GetStdHandle(STD_ERROR_HANDLE);
  const bool out_console = is_console(out);
  const bool err_console = is_console(err);
  // Files and pipes: the bytes as they are.
  if (!out_console) _setmode(_fileno(stdout), _O_BINARY);
  if (!err_console) _setmode(_fileno(stderr), _O_BINARY);
  // With neither handle a console, the code page and the stream buffers are left alone.
  if (!out_console && !err_console) return;

  UINT code_page = ::GetConsoleOutputCP();
  // When SetConsoleOutputCP fails, code_page stays the console's own, and the buffers convert to
  // it.
  if (code_page != CP_UTF8 && ::SetConsoleOutputCP(CP_UTF8)) {
    state_->old_code_page = code_page;
    code_page = CP_UTF8;
  }
  if (out_console) {
    // Flushing before the swap sends earlier text through the old buffer, ahead of the new one's.
    std::cout.flush();
    state_->out = std::make_unique<ConsoleBuffer>(out, code_page);
    state_->old_out = std::cout.rdbuf(state_->out.get());
  }
  if (err_console) {
    std::cerr.flush();
    state_->err = std::make_unique<ConsoleBuffer>(err, code_page);
    state_->old_err = std::cerr.rdbuf(state_->err.get());
  }
}

// The streams are pointed back before the ConsoleBuffers are destroyed, so they never use a freed
// buffer; each ConsoleBuffer's destructor writes what it still holds.
ConsoleOutput::~ConsoleOutput() {
  std::cout.flush();
  std::cerr.flush();
  if (state_->old_out != nullptr) std::cout.rdbuf(state_->old_out);
  if (state_->old_err != nullptr) std::cerr.rdbuf(state_->old_err);
  state_->out.reset();
  state_->err.reset();
  if (state_->old_code_page != 0) ::SetConsoleOutputCP(state_->old_code_page);
}

}  // namespace closeout::windows
