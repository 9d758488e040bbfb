/*
 * Makes a uniquely named folder under the system's temporary path and deletes it with all its
 * contents on destruction.
 */
#include "support/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace test_support {

TempFolder::TempFolder() {
  std::string name = std::filesystem::temp_directory_path() / "duncrest-XXXXXX";
  // Replaces the X's in place, hence the writable buffer.
  if (mkdtemp(name.data()) == nullptr) throw std::system_error(errno, std::generic_category(), name);
  _path = name;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace test_support
