#include "support/temp_dir.h"

#include <stdlib.h>

#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

namespace closeout::test_support {

TempDir::TempDir() {
#ifdef _WIN32
  // No mkdtemp: a random name, made only when it is new.
  std::random_device seed;
  std::mt19937_64 random(seed());
  for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
    const std::filesystem::path candidate =
        std::filesystem::temp_directory_path() / ("closeout-" + std::to_string(random() % 1000000000));
    std::error_code error;
    if (std::filesystem::create_directory(candidate, error)) path_ = candidate;
  }
  if (path_.empty()) throw std::runtime_error("cannot make a temporary directory in the temporary folder");
#else
  std::string pattern = (std::filesystem::temp_directory_path() / "closeout-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot make a temporary directory from " + pattern);
  }
  path_ = pattern;
#endif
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
