// run_program on Windows: CreateProcessW with the command line quoted as
// the C runtime splits it, standard input from NUL and the outputs in files.

#include <windows.h>

#include <fstream>
#include <map>
#include <sstream>

#include "records/utf8_path.h"
#include "records/windows_api.h"
#include "support/program_run.h"

namespace closeout::test_support {
namespace {

using windows::widen;

// One argument as CommandLineToArgvW and the C runtime read it back:
// quotes around it, a quote escaped, and backslashes doubled only where a
// quote follows them.
std::wstring quoted(const std::wstring& arg) {
  if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) return arg;
  std::wstring out = L"\"";
  std::size_t backslashes = 0;
  for (wchar_t c : arg) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    out.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    out += c;
  }
  out.append(2 * backslashes, L'\\');
  return out + L"\"";
}

// The test's environment less `unset`, with `extra` ("NAME=value") on top, as a block.
std::wstring environment_block(const std::vector<std::string>& extra, const std::vector<std::string>& unset) {
  struct NoCase {
    bool operator()(const std::wstring& a, const std::wstring& b) const { return _wcsicmp(a.c_str(), b.c_str()) < 0; }
  };
  std::map<std::wstring, std::wstring, NoCase> variables;
  wchar_t* own = ::GetEnvironmentStringsW();
  for (const wchar_t* entry = own; entry != nullptr && *entry != L'\0'; entry += wcslen(entry) + 1) {
    const std::wstring text(entry);
    const std::size_t equals = text.find(L'=', 1);  // "=C:=C:\..." names start with "="
    if (equals != std::wstring::npos) variables[text.substr(0, equals)] = text.substr(equals + 1);
  }
  if (own != nullptr) ::FreeEnvironmentStringsW(own);
  for (const std::string& name : unset) variables.erase(widen(name));
  for (const std::string& entry : extra) {
    const std::wstring text = widen(entry);
    const std::size_t equals = text.find(L'=');
    if (equals != std::wstring::npos) variables[text.substr(0, equals)] = text.substr(equals + 1);
  }
  std::wstring block;
  for (const auto& [name, value] : variables) block += name + L"=" + value + L'\0';
  return block + L'\0';
}

HANDLE inheritable(const std::wstring& path, DWORD access, DWORD disposition) {
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  return ::CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, disposition,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

std::string file_text(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

ProgramRun run_program(std::vector<std::string> args, const std::filesystem::path& scratch,
                       const ProgramOptions& options) {
  const std::filesystem::path out = scratch / "stdout.txt";
  const std::filesystem::path err = scratch / "stderr.txt";
  // The program by its full name: a path of the build tree ("/work/...")
  // is on the current drive, and the child may start elsewhere.
  const std::filesystem::path program = std::filesystem::absolute(path_from_utf8(args.at(0)));
  std::wstring command_line = quoted(program.native());
  for (std::size_t i = 1; i < args.size(); ++i) command_line += L" " + quoted(widen(args[i]));
  std::wstring environment = environment_block(options.environment, options.unset);
  // As root on Linux, as_nobody drops to nobody; Windows has no such user to be.

  const HANDLE null_in = inheritable(L"NUL", GENERIC_READ, OPEN_EXISTING);
  const HANDLE out_file = inheritable(out.native(), GENERIC_WRITE, CREATE_ALWAYS);
  const HANDLE err_file = inheritable(err.native(), GENERIC_WRITE, CREATE_ALWAYS);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = null_in;
  startup.hStdOutput = out_file;
  startup.hStdError = err_file;
  PROCESS_INFORMATION process{};
  const std::wstring directory = options.directory.empty() ? std::wstring() : options.directory.native();
  const bool started = null_in != INVALID_HANDLE_VALUE && out_file != INVALID_HANDLE_VALUE &&
                       err_file != INVALID_HANDLE_VALUE &&
                       ::CreateProcessW(program.c_str(), command_line.data(), nullptr, nullptr, TRUE,
                                        CREATE_UNICODE_ENVIRONMENT | CREATE_NO_WINDOW, environment.data(),
                                        directory.empty() ? nullptr : directory.c_str(), &startup, &process);
  for (HANDLE handle : {null_in, out_file, err_file}) {
    if (handle != INVALID_HANDLE_VALUE) ::CloseHandle(handle);
  }
  ProgramRun run;
  if (started) {
    DWORD status = 0;
    if (::WaitForSingleObject(process.hProcess, INFINITE) == WAIT_OBJECT_0 &&
        ::GetExitCodeProcess(process.hProcess, &status)) {
      run.status = static_cast<int>(status);
    }
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
  } else {
    run.status = 127;  // as the shell says of a program it cannot start
  }
  run.out = file_text(out);
  run.err = file_text(err);
  return run;
}

}  // namespace closeout::test_support
