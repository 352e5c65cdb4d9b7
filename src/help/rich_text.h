// The rich-text (RTF) reader of the help pages: the subset our pages use, read into paragraphs
// of styled runs. Standard C++ only, so it can be checked and fuzzed on its own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vemori {

struct RichRun {
  std::string text;  // UTF-8
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int halfPoints = 24;      // font size in half points (\fs)
  std::uint32_t color = 0;  // 0xRRGGBB; 0 also for the automatic colour
  bool operator==(const RichRun&) const = default;
};

enum class RichAlign { kLeft, kCenter, kRight, kJustify };

struct RichParagraph {
  std::vector<RichRun> runs;
  RichAlign align = RichAlign::kLeft;
  int leftIndent = 0;  // twips
  int spaceAfter = 0;  // twips
  std::string Text() const;
};

struct RichDocument {
  // False when the bytes are not rich text at all; the page then stays empty.
  bool richText = false;
  std::vector<RichParagraph> paragraphs;
  // The text of every paragraph, one per line.
  std::string PlainText() const;
};

// Reads as much as the bytes allow: a truncated or damaged file gives what stood before the
// damage, never an error.
RichDocument ReadRichText(std::string_view bytes);

}  // namespace vemori
