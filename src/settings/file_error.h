// The one error type for files that cannot be read or written. The window catches it at the
// edge of each command and shows its message in a standard error box.
#pragma once

#include <stdexcept>
#include <string>

namespace vemori {

class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace vemori
