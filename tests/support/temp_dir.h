#pragma once
// A fresh directory under the system's temporary folder, removed with all it
// holds when the object goes. Use it as a member of a GoogleTest fixture.

#include <filesystem>
#include <string_view>

namespace closeout::test_support {

class TempDir {
 public:
  TempDir();  // throws std::runtime_error when no directory can be made
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Creates a folder (and its parents) inside and returns its path.
  std::filesystem::path make_dir(std::string_view relative) const;

 private:
  std::filesystem::path path_;
};

}  // namespace closeout::test_support
