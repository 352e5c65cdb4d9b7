// Plain text files as every file format of the game stores them: single-byte (Latin-1)
// characters and CR LF line ends. Inside the program text is UTF-8.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vemori {

// The largest text file read by default: the files of these formats hold a few kilobytes (the
// Hall of Fame of a thousand layouts half a megabyte), so anything far beyond is no such file.
inline constexpr std::uintmax_t kMaxTextFileBytes = 16u << 20;
// Layouts and saved games hold a few kilobytes.
inline constexpr std::uintmax_t kMaxLayoutOrSaveBytes = 1u << 20;

// Reads the whole file as bytes; throws FileError when it cannot be read or holds more than
// `maxBytes` (checked before anything is read, and again while reading).
std::string ReadFileBytes(const std::filesystem::path& path,
                          std::uintmax_t maxBytes = kMaxTextFileBytes);

// Splits bytes into lines, accepting CR LF, LF and a missing final line end.
std::vector<std::string> SplitLines(std::string_view bytes);

// Writes bytes to a temporary file in the same folder and renames it over the target, so a
// failed write never leaves a half-written file. Throws FileError("Unable to write to <path>").
void WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);

// Moves a file that could not be read out of the way ("<name>.damaged", "<name>.damaged2"...),
// so that the fresh file written in its place does not destroy it. Returns the new name, or an
// empty path when the file is not there or cannot be moved.
std::filesystem::path SetAside(const std::filesystem::path& path);

std::string Latin1ToUtf8(std::string_view latin1);
// Characters outside Latin-1 become '?'.
std::string Utf8ToLatin1(std::string_view utf8);

// Paths may be stored with "\" separators; this turns them into "/" for the file system.
std::string NormalizeSeparators(std::string_view path);

}  // namespace vemori
