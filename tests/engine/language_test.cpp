// Language files: reading them whatever their state, the message lookup, and the shipped files
// covering every message the program shows.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "language/language.h"
#include "language/language_file.h"

namespace vemori {
namespace {

namespace fs = std::filesystem;

// The section and key are matched regardless of case and of surrounding blanks. Values are
// trimmed, and quotes keep inner blanks. A present but empty value gives "", unlike a missing key.
// The first of two keys that differ only in case wins. A key is found only in its own section.
TEST(LanguageFile, FindsKeysWhateverTheirCaseAndBlanks) {
  const LanguageFile f = LanguageFile::Parse(
      "; a comment\r\n"
      "[ messages ]\r\n"
      "  new GAME started.  =  Nouvelle partie commencée.  \r\n"
      "Empty=\r\n"
      "Quoted=\" ?\"\r\n"
      "Twice=first\r\n"
      "twice=second\r\n"
      "[Translations]\n"
      "Vemori . Game1 . Caption=&Nouveau\n");
  EXPECT_EQ(f.state(), LanguageFile::State::kRead);
  EXPECT_EQ(f.Find("Messages", "New game started."), "Nouvelle partie commencée.");
  EXPECT_EQ(f.Find("MESSAGES", " new game started. "), "Nouvelle partie commencée.");
  EXPECT_EQ(f.Find("Messages", "Empty"), "");  // present, and empty
  EXPECT_EQ(f.Find("Messages", "Quoted"), " ?");
  EXPECT_EQ(f.Find("Messages", "Twice"), "first");
  EXPECT_EQ(f.Find("Messages", "Missing"), std::nullopt);
  EXPECT_EQ(f.Find("Translations", "New game started."), std::nullopt);
  const auto entries = f.Entries("translations");
  ASSERT_EQ(entries.size(), 1u);
  // Entries returns keys with their inner blanks kept; only the outer blanks are removed.
  EXPECT_EQ(entries[0].first, "Vemori . Game1 . Caption");
}

TEST(LanguageFile, DecodesWesternTextAndUtf8) {
  // "é" as one Windows Western byte, and "€" from the 0x80 row; the same file in UTF-8.
  const LanguageFile western = LanguageFile::Parse("[Messages]\nA=caf\xE9 \x80\n");
  EXPECT_EQ(western.Find("Messages", "A"), "café €");
  const LanguageFile utf8 = LanguageFile::Parse("\xEF\xBB\xBF[Messages]\nA=café €\n");
  EXPECT_EQ(utf8.Find("Messages", "A"), "café €");
  // A single-byte file is read in the code page its character set names, wherever the
  // "LanguageCharset" line stands.
  const LanguageFile polish = LanguageFile::Parse(
      "[Translations]\nV.B.Caption=\xA3\xF3"
      "d\x9F\n[Messages]\nLanguageCharset=238\n");
  EXPECT_EQ(polish.Find("Translations", "V.B.Caption"), "Łódź");
  const LanguageFile russian =
      LanguageFile::Parse("[Messages]\nLanguageCharset=204\nA=\xCC\xE8\xF0\n");
  EXPECT_EQ(russian.Find("Messages", "A"), "Мир");
}

// An empty file reads as kRead with no keys, and binary data reads as kNotText. A header without
// its closing bracket still opens its section. Keys before any section, and lines without "=", are
// skipped. A last line with no line end is kept. Over-long values are cut to kMaxValueLength.
TEST(LanguageFile, DamagedFilesGiveWhatTheyHoldAndNeverMore) {
  struct Case {
    const char* name;
    std::string bytes;
    LanguageFile::State state;
    std::optional<std::string> found;  // Messages.A
  };
  const std::string longValue(5000, 'x');
  const Case cases[] = {
      {"empty", "", LanguageFile::State::kRead, std::nullopt},
      {"picture", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), LanguageFile::State::kNotText,
       std::nullopt},
      {"header without bracket", "[Messages\nA=1\n", LanguageFile::State::kRead, "1"},
      {"key before any section", "A=1\n[Messages]\nB=2\n", LanguageFile::State::kRead,
       std::nullopt},
      {"line without equals", "[Messages]\nA\nA=2\n", LanguageFile::State::kRead, "2"},
      {"truncated", "[Messages]\nA=tr", LanguageFile::State::kRead, "tr"},
      {"long value cut", "[Messages]\nA=" + longValue, LanguageFile::State::kRead,
       std::string(LanguageFile::kMaxValueLength, 'x')},
      {"old Mac line ends", "[Messages]\rA=3\r", LanguageFile::State::kRead, "3"},
  };
  for (const Case& c : cases) {
    const LanguageFile f = LanguageFile::Parse(c.bytes);
    EXPECT_EQ(f.state(), c.state) << c.name;
    EXPECT_EQ(f.Find("Messages", "A"), c.found) << c.name;
  }
}

// The charset is 1 when the line is missing, when it is not a number, and when the file cannot be
// found.
TEST(LanguageFile, CharsetDefaultsToOne) {
  EXPECT_EQ(LanguageFile::Parse("").Charset(), 1);
  EXPECT_EQ(LanguageFile::Parse("[Messages]\nLanguageCharset=238\n").Charset(), 238);
  EXPECT_EQ(LanguageFile::Parse("[Messages]\nLanguageCharset=abc\n").Charset(), 1);
  EXPECT_EQ(LanguageFile::Load("/no/such/file.txt").Charset(), 1);
}

class LanguageLookup : public ::testing::Test {
 protected:
  LanguageLookup() {
    // The process id in the folder name keeps test runs in separate processes from sharing files;
    // the destructor removes the folder.
    folder_ = fs::temp_directory_path() / ("vemori-language-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  ~LanguageLookup() override { fs::remove_all(folder_); }
  fs::path Write(const std::string& name, const std::string& bytes) {
    // Opened in binary mode and truncated, so the file holds exactly these bytes, with no line-end
    // conversion.
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
    return folder_ / name;
  }
  fs::path folder_;
};

// Tr reads the file again on each lookup, so edits and deletions take effect at once. A message
// with no translation, or with no readable file, comes back as the text passed in.
TEST_F(LanguageLookup, MessagesComeFromTheFileAsItIsNow) {
  Language lang;
  EXPECT_EQ(lang.Tr("Pause"), "Pause");  // no file chosen
  const fs::path file = Write("French.txt", "[Messages]\nPause=Pause !\nContinue=\n");
  lang.SetFile(file);
  EXPECT_EQ(lang.Tr("PAUSE"), "Pause !");
  EXPECT_EQ(lang.Tr("Continue"), "");  // an empty translation is shown empty
  EXPECT_EQ(lang.Tr("Hint"), "Hint");
  // The file is edited while the program runs: the next message reads the new text.
  Write("French.txt", "[Messages]\nPause=En pause, et plus longue\n");
  EXPECT_EQ(lang.Tr("Pause"), "En pause, et plus longue");
  fs::remove(file);
  EXPECT_EQ(lang.Tr("Pause"), "Pause");
  lang.SetFile(folder_ / "Missing.txt");
  EXPECT_EQ(lang.Tr("Hint"), "Hint");
  EXPECT_EQ(lang.Charset(), 1);
  EXPECT_EQ(lang.Contents().state(), LanguageFile::State::kMissing);
}

// Every text the program passes through Tr("...") or tr("...") in its sources.
std::set<std::string> ProgramMessages() {
  std::set<std::string> found;
  // Matches Tr or tr called with nothing but one or more adjacent string literals; a call with any
  // other argument is not collected.
  const std::regex call(R"re(\b[Tt]r\(\s*((?:"(?:[^"\\]|\\.)*"\s*)+)\))re");
  const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
  // Only .cpp and .h files under the source folder given at build time are scanned.
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(VEMORI_SOURCE_DIR) / "src")) {
    const auto ext = entry.path().extension();
    if (ext != ".cpp" && ext != ".h") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    for (std::sregex_iterator it(source.begin(), source.end(), call), end; it != end; ++it) {
      std::string message;
      const std::string literals = (*it)[1];
      // Adjacent literals are joined into one message, as the compiler would join them.
      for (std::sregex_iterator l(literals.begin(), literals.end(), literal); l != end; ++l) {
        const std::string piece = (*l)[1];
        for (std::size_t i = 0; i < piece.size(); ++i) {
          // Drops each backslash and keeps the character after it as it stands, so an escaped
          // quote becomes a quote.
          if (piece[i] == '\\' && i + 1 < piece.size()) ++i;
          message += piece[i];
        }
      }
      found.insert(message);
    }
  }
  return found;
}

TEST(ShippedLanguages, TranslateEveryMessageOfTheProgram) {
  const std::set<std::string> messages = ProgramMessages();
  // A scan that finds fewer than 51 messages, or misses this known message, points to a broken
  // scan rather than to incomplete language files.
  ASSERT_GT(messages.size(), 50u);  // the scan found the program's texts
  ASSERT_TRUE(messages.count("Tiles shuffled. 40 seconds penalty."));
  const fs::path folder = fs::path(VEMORI_DATA_DIR) / "Languages";
  int files = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() != ".txt") continue;
    ++files;
    const LanguageFile file = LanguageFile::Load(entry.path());
    ASSERT_EQ(file.state(), LanguageFile::State::kRead) << entry.path();
    std::string missing;
    for (const std::string& m : messages)
      if (!file.Find("Messages", m)) missing += "\n  " + m;
    EXPECT_TRUE(missing.empty()) << entry.path().filename() << " lacks these messages:" << missing;
  }
  // Guards against an empty or misplaced Languages folder passing with nothing checked.
  EXPECT_GE(files, 4);
}

}  // namespace
}  // namespace vemori
