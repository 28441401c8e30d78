#include "support/temp_dir.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>

namespace closeout::test_support {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "closeout-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot make a temporary directory from " + pattern);
  }
  path_ = pattern;
}

TempDir::~TempDir() {
  // Tests make folders read-only on purpose; give write access back first so
  // that the removal works for a user who is not root.
  std::error_code error;
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, error);
  for (auto it = std::filesystem::recursive_directory_iterator(path_, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    if (it->is_directory(error)) {
      std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, error);
    }
  }
  std::filesystem::remove_all(path_, error);
}

std::filesystem::path TempDir::make_dir(std::string_view relative) const {
  std::filesystem::path dir = path_ / std::string(relative);
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace closeout::test_support
