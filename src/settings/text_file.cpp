// Reading and writing the game's single-byte, CR LF text files.
#include "settings/text_file.h"

#include <cstdio>
#include <fstream>
#include <system_error>

#include "settings/file_error.h"

namespace vemori {

// When the size cannot be read, ec is set and this check is skipped; the limit is then enforced
// only by the reading loop below.
std::string ReadFileBytes(const std::filesystem::path& path, std::uintmax_t maxBytes) {
  const std::string error = "Unable to read " + path.string();
  const std::string tooLarge = error + ": the file is too large.";
  std::error_code ec;
  // A folder opens as a stream on Linux and fails only while being read, with another
  // exception type; turn it away first.
  if (std::filesystem::is_directory(path, ec)) throw FileError(error);
  // A size is refused before any memory is taken for it.
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (!ec && size > maxBytes) throw FileError(tooLarge);
  std::ifstream in(path, std::ios::binary);
  if (!in) throw FileError(error);
  try {
    // Files whose size is not known beforehand (or that grow) are cut off while reading.
    std::string bytes;
    char chunk[65536];
    // A read that reaches the end fails but still reports the bytes it got, so the tail is
    // appended before the loop ends. A 70000-byte file gives 65536 bytes, then 4464, and a read of
    // 0 stops the loop.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
      bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
      if (bytes.size() > maxBytes) throw FileError(tooLarge);
    }
    // Reaching the end of the file sets only eof and fail; bad marks a real read error.
    if (in.bad()) throw FileError(error);
    return bytes;
  } catch (const std::ios_base::failure&) {
    throw FileError(error);
  }
}

std::vector<std::string> SplitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    // Only a CR directly before the line end is dropped. A final line end adds no empty line, but
    // an empty line before it stays: "a\r\nb" gives "a", "b" and "a\n\n" gives "a", "". Empty
    // bytes give no lines.
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    std::size_t stop = end;
    if (stop > start && bytes[stop - 1] == '\r') --stop;
    lines.emplace_back(bytes.substr(start, stop - start));
    start = end + 1;
  }
  return lines;
}

void WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes) {
  const std::string error = "Unable to write to " + path.string();
  std::filesystem::path tmp = path;
  // The temporary name sits beside the target, so the rename stays within one folder.
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) throw FileError(error);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    // The check after flush also catches failed writes. The stream is closed before the
    // half-written temporary file is removed.
    if (!out) {
      out.close();
      std::error_code ec;
      std::filesystem::remove(tmp, ec);
      throw FileError(error);
    }
  }
  std::error_code ec;
  // The rename replaces an existing target. On failure the target keeps its old contents and the
  // temporary file is removed.
  std::filesystem::rename(tmp, path, ec);
  if (ec) {
    std::filesystem::remove(tmp, ec);
    throw FileError(error);
  }
}

// Each byte from 0x80 up becomes two bytes: 0xE9 gives 0xC3 0xA9 (0xC0 | 3, 0x80 | 0x29).
std::string Latin1ToUtf8(std::string_view latin1) {
  std::string out;
  out.reserve(latin1.size());
  for (unsigned char c : latin1) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::string Utf8ToLatin1(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    // The lead byte sets the sequence length. Only two-byte sequences whose value is at most 0xFF
    // map back, so C3 A9 gives 0xE9. C4 80 (value 0x100), three- and four-byte sequences and stray
    // continuation bytes each become a single '?'.
    int len = (c >= 0xF0) ? 4 : (c >= 0xE0) ? 3 : (c >= 0xC0) ? 2 : 1;
    // A sequence cut off by the end of the text counts as one byte.
    if (i + len > utf8.size()) len = 1;
    unsigned code = 0;
    if (len == 2) code = ((c & 0x1F) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F);
    out += (len == 2 && code <= 0xFF) ? static_cast<char>(code) : '?';
    i += len;
  }
  return out;
}

std::string NormalizeSeparators(std::string_view path) {
  std::string out(path);
  for (char& c : out)
    if (c == '\\') c = '/';
  return out;
}

std::filesystem::path SetAside(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return {};
  // The first free name among ".damaged", ".damaged2" up to ".damaged99" is used. When all of them
  // exist or the rename fails, an empty path comes back.
  for (int n = 1; n < 100; ++n) {
    std::filesystem::path aside = path;
    aside += n == 1 ? ".damaged" : ".damaged" + std::to_string(n);
    if (std::filesystem::exists(aside, ec)) continue;
    std::filesystem::rename(path, aside, ec);
    return ec ? std::filesystem::path() : aside;
  }
  return {};
}

}  // namespace vemori
