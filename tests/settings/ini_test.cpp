// The INI document: lookups, integers, writes that keep the rest of the file, damaged files.
#include "settings/ini.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <random>

#include "settings/file_error.h"
#include "settings/text_file.h"
#include "temp_folder.h"

namespace vemori {
namespace {

using testing::TempFolder;

// A sample with a comment, a line before any section, an unknown key, a line without "=", a blank
// line and a second section. The tests expect all of it to come back byte for byte.
const std::string kSample =
    "; kept comment\r\n"
    "stray line before any section\r\n"
    "[Vemori]\r\n"
    "Highlight=2\r\n"
    "Unknown=keep me\r\n"
    "no equals sign here\r\n"
    "\r\n"
    "[Other]\r\n"
    "Key=Value\r\n";

TEST(IniFile, UntouchedDocumentSerializesByteForByte) {
  // Parsing and then serializing with no write in between gives the input unchanged.
  EXPECT_EQ(IniFile::Parse(kSample).Serialize(), kSample);
}

// A write to an existing key replaces only that line. A new key goes after the last non-blank line
// of its section. A new section is appended after the last line of the file.
TEST(IniFile, WritesChangeOnlyTheirLineAndAppendNewKeysAndSections) {
  IniFile ini = IniFile::Parse(kSample);
  ini.WriteInteger("Vemori", "Highlight", 4);  // in place
  ini.WriteString("Vemori", "Fresh", "new");   // end of its section, before the blank line
  ini.WriteString("Added", "A", "1");          // new section at the end of the file
  EXPECT_EQ(ini.Serialize(),
            "; kept comment\r\n"
            "stray line before any section\r\n"
            "[Vemori]\r\n"
            "Highlight=4\r\n"
            "Unknown=keep me\r\n"
            "no equals sign here\r\n"
            "Fresh=new\r\n"
            "\r\n"
            "[Other]\r\n"
            "Key=Value\r\n"
            "[Added]\r\n"
            "A=1\r\n");
}

TEST(IniFile, SectionsAndKeysIgnoreCaseAndSurroundingBlanks) {
  // The header has blanks inside its brackets, the key has blanks and mixed case around it, and
  // the second header is in Latin-1.
  IniFile ini = IniFile::Parse("[ vemori ]\r\n  highLIGHT =  2  \r\n[\xC9t\xE9]\r\nK=v\r\n");
  EXPECT_EQ(ini.ReadInteger("Vemori", "Highlight", 3), 2);
  EXPECT_EQ(ini.ReadString("VEMORI", " HIGHLIGHT ", ""), "2");
  EXPECT_EQ(ini.ReadString("\xC3\xA9t\xC3\xA9", "k", ""), "v");  // "été" finds "[Été]"
  // The header stays as written. The key line is rewritten in the caller's spelling, without the
  // blanks around it.
  ini.WriteInteger("VEMORI", "HighLight", 1);
  EXPECT_EQ(ini.Serialize(), "[ vemori ]\r\nHighLight=1\r\n[\xC9t\xE9]\r\nK=v\r\n");
}

TEST(IniFile, MissingSectionOrKeyGivesTheFallback) {
  const IniFile ini = IniFile::Parse(kSample);
  EXPECT_EQ(ini.ReadString("Nowhere", "Key", "fb"), "fb");
  EXPECT_EQ(ini.ReadString("Vemori", "Key", "fb"), "fb");  // Key lives in [Other] only
  // A line without "=" is no key, even when its text equals the key asked for.
  EXPECT_EQ(ini.ReadString("Vemori", "no equals sign here", "fb"), "fb");
  EXPECT_EQ(ini.ReadInteger("Vemori", "Nothing", -7), -7);
}

TEST(IniFile, IntegersInDecimalAndHexadecimal) {
  struct Case {
    const char* text;
    std::int32_t expected;  // 99 is the fallback
  };
  // Both "$" and "0x" (in either case) mark hexadecimal. Hexadecimal values up to 32 bits are
  // taken as signed, so "$FFFFFFFF" is -1. Decimals outside the 32-bit signed range, trailing
  // text, inner blanks, a sign or prefix with no digits, and fractions all give the fallback.
  const Case cases[] = {
      {"12", 12},
      {"-5", -5},
      {"+7", 7},
      {" 42 ", 42},
      {"$8C94CE", 9213134},
      {"0x8C94CE", 9213134},
      {"0X8c94ce", 9213134},
      {"$FFFFFFFF", -1},
      {"-$10", -16},
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
      {"2147483648", 99},
      {"99999999999", 99},
      {"$100000000", 99},
      {"abc", 99},
      {"12abc", 99},
      {"1 2", 99},
      {"", 99},
      {"$", 99},
      {"0x", 99},
      {"-", 99},
      {"0x8G", 99},
      {"1.5", 99},
  };
  for (const Case& c : cases) {
    // Each text becomes key K of section S.
    const IniFile ini = IniFile::Parse(std::string("[S]\r\nK=") + c.text + "\r\n");
    EXPECT_EQ(ini.ReadInteger("S", "K", 99), c.expected) << '"' << c.text << '"';
  }
}

TEST(IniFile, BooleansAreIntegersAndAnythingButZeroIsTrue) {
  // Each value is read as an integer; any nonzero number is true.
  const IniFile ini = IniFile::Parse("[S]\r\nA=0\r\nB=1\r\nC=2\r\nD=-1\r\nE=yes\r\n");
  EXPECT_FALSE(ini.ReadBool("S", "A", true));
  EXPECT_TRUE(ini.ReadBool("S", "B", false));
  EXPECT_TRUE(ini.ReadBool("S", "C", false));
  EXPECT_TRUE(ini.ReadBool("S", "D", false));
  // "yes" is no number, so the fallback is returned, as the next line shows with the other
  // fallback.
  EXPECT_TRUE(ini.ReadBool("S", "E", true));  // no number: the fallback
  EXPECT_FALSE(ini.ReadBool("S", "E", false));
}

TEST(IniFile, ValuesAreReadUpTo1023CharactersButKeptWhole) {
  const std::string longValue(5000, 'v');
  const std::string file = "[S]\r\nK=" + longValue + "\r\nAfter=1\r\n";
  const IniFile ini = IniFile::Parse(file);
  // Only 1023 of the 5000 characters are read.
  EXPECT_EQ(ini.ReadString("S", "K", ""), std::string(1023, 'v'));
  EXPECT_EQ(ini.ReadInteger("S", "After", 0), 1);
  // The full line is still written out.
  EXPECT_EQ(ini.Serialize(), file);
}

TEST(IniFile, DuplicatesReadAndWriteTheFirstAndKeepTheOthers) {
  // [S] has K twice, and the header returns later in lower case as [s].
  IniFile ini =
      IniFile::Parse("[S]\r\nK=first\r\nK=second\r\n[T]\r\nX=1\r\n[s]\r\nK=third\r\nOnly=4\r\n");
  EXPECT_EQ(ini.ReadString("S", "K", ""), "first");
  EXPECT_EQ(ini.ReadInteger("S", "Only", 0), 4);  // a repeated section is read as one
  ini.WriteString("S", "K", "changed");
  ini.WriteString("S", "Only", "5");
  ini.WriteString("S", "New", "n");
  // K changes on its first line only. New is added at the end of the first [S] part. Only changes
  // in place inside the later [s] part.
  EXPECT_EQ(ini.Serialize(),
            "[S]\r\nK=changed\r\nK=second\r\nNew=n\r\n[T]\r\nX=1\r\n[s]\r\nK=third\r\nOnly=5\r\n");
}

TEST(IniFile, TextIsLatin1OnDiskAndUtf8Inside) {
  // The byte \xE9 on disk reads as its two-byte UTF-8 form, and a UTF-8 value is written back as
  // one Latin-1 byte.
  IniFile ini = IniFile::Parse("[S]\r\nName=Ren\xE9\r\n");
  EXPECT_EQ(ini.ReadString("S", "Name", ""), "Ren\xC3\xA9");
  ini.WriteString("S", "Name", "Zo\xC3\xAB");
  EXPECT_EQ(ini.Serialize(), "[S]\r\nName=Zo\xEB\r\n");
}

TEST(IniFile, LineBreaksInAValueCannotAddLines) {
  IniFile ini;
  // Each CR and each LF in a value becomes one blank. "\r\n" gives two blanks, so the text cannot
  // start a new line or section.
  ini.WriteString("S", "K", "one\r\n[Evil]\nX=1");
  EXPECT_EQ(ini.Serialize(), "[S]\r\nK=one  [Evil] X=1\r\n");
  EXPECT_FALSE(ini.HasSection("Evil"));
}

TEST(IniFile, ACarriageReturnInsideAValueReadsAsTheBlankItIsWrittenAs) {
  // A lone CR is no line end: it stays inside the line, and writing turns it into a blank.
  for (const char* file : {"[S]\r\nK= Jade\r \r\n", "[S]\r\nK=Ja\rde\r\n"}) {
    // Each file holds a lone CR inside the value: one before a closing blank, one between letters.
    IniFile ini = IniFile::Parse(file);
    const std::string read = ini.ReadString("S", "K", "");
    ini.WriteString("S", "K", read);
    // What is read, written and read again is unchanged.
    EXPECT_EQ(IniFile::Parse(ini.Serialize()).ReadString("S", "K", ""), read) << file;
  }
}

TEST(IniFile, EraseSectionRemovesItsLinesOnly) {
  IniFile ini = IniFile::Parse("[A]\r\nX=1\r\n; note\r\n[B]\r\nY=2\r\n[C]\r\nZ=3\r\n");
  // Erasing ignores case; a section that does not exist is ignored.
  ini.EraseSection("b");
  ini.EraseSection("Missing");
  EXPECT_EQ(ini.Serialize(), "[A]\r\nX=1\r\n; note\r\n[C]\r\nZ=3\r\n");
  EXPECT_FALSE(ini.HasSection("B"));
  EXPECT_TRUE(ini.HasSection("c"));
  // A section written twice (by hand) goes as a whole: its second part must not come back.
  IniFile twice = IniFile::Parse("[T]\r\nRank1=old\r\n[U]\r\nK=1\r\n[ t ]\r\nRank2=older\r\n");
  twice.EraseSection("T");
  EXPECT_FALSE(twice.HasSection("T"));
  // Both parts are removed, each with its key lines.
  EXPECT_EQ(twice.Serialize(), "[U]\r\nK=1\r\n");
}

TEST(IniFile, DamagedTextNeverLosesTheReadableKeys) {
  // Garbage of every byte value, LF-only and missing final line ends, a header without "]".
  std::mt19937 random(7);
  std::string garbage;
  for (int i = 0; i < 20000; ++i) garbage += static_cast<char>(random() & 0xFF);
  // Includes a header without "]", lines ending in LF only, and a last line with no line end.
  const std::string file =
      "[Vemori]\r\nBefore=1\r\n" + garbage + "\n[Vemori\nLF=2\n[Vemori]\r\nLast=3";
  IniFile ini = IniFile::Parse(file);
  EXPECT_EQ(ini.ReadInteger("Vemori", "Before", 0), 1);
  EXPECT_EQ(ini.ReadInteger("Vemori", "Last", 0), 3);

  ini.WriteInteger("Vemori", "Before", 5);
  const IniFile again = IniFile::Parse(ini.Serialize());
  EXPECT_EQ(again.ReadInteger("Vemori", "Before", 0), 5);
  EXPECT_EQ(again.ReadInteger("Vemori", "Last", 0), 3);
  // Everything else comes back line for line (only line ends become CR LF).
  EXPECT_EQ(again.Serialize(), ini.Serialize());
  // The first garbage line, up to its first LF, is still present in the output.
  EXPECT_NE(ini.Serialize().find(garbage.substr(0, garbage.find('\n'))), std::string::npos);
}

TEST(IniFile, MissingFileIsEmptyAndTheFirstSaveCreatesIt) {
  TempFolder folder;
  // A missing file loads as an empty document that remembers its path.
  IniFile ini = IniFile::Load(folder / "Vemori.ini");
  EXPECT_FALSE(ini.HasSection("Vemori"));
  ini.WriteString("Vemori", "K", "v");
  ini.Save();
  EXPECT_EQ(TempFolder::Read(folder / "Vemori.ini"), "[Vemori]\r\nK=v\r\n");
  EXPECT_EQ(IniFile::Load(folder / "Vemori.ini").ReadString("Vemori", "K", ""), "v");
}

TEST(IniFile, RefusedWriteThrowsAndLeavesTheOldFileWhole) {
  TempFolder folder;
  const auto file = folder.Write("Vemori.ini", kSample);
  IniFile ini = IniFile::Load(file);
  // The change stays in memory until Save.
  ini.WriteString("Vemori", "Highlight", "0");
  folder.BlockWritesTo(file);
  try {
    ini.Save();
    FAIL() << "the write was refused and must say so";
  } catch (const FileError& error) {
    EXPECT_EQ(std::string(error.what()), "Unable to write to " + file.string());
  }
  // The refused save leaves the file's old bytes untouched.
  EXPECT_EQ(TempFolder::Read(file), kSample);

  // A full disk: every byte written is refused (the temporary name leads to /dev/full).
  if (std::filesystem::exists("/dev/full")) {
    std::filesystem::remove_all(file.string() + ".tmp");
    // Save writes through the name file + ".tmp". Pointing that name at /dev/full makes every
    // write fail, while the file itself must stay whole.
    std::filesystem::create_symlink("/dev/full", file.string() + ".tmp");
    EXPECT_THROW(ini.Save(), FileError);
    EXPECT_EQ(TempFolder::Read(file), kSample);
  }

  // A folder that cannot exist: its parent is a file.
  const auto nested = folder.Write("plain") / "Vemori.ini";
  IniFile other;
  // SetPath only sets the target; nothing is read.
  other.SetPath(nested);
  EXPECT_THROW(other.Save(), FileError);
}

TEST(IniFile, UnreadableFileIsAnErrorNotAnEmptyDocument) {
  TempFolder folder;
  // A folder at the file's place makes Load fail rather than give an empty document.
  std::filesystem::create_directories(folder / "Vemori.ini");  // a folder in its place
  EXPECT_THROW(IniFile::Load(folder / "Vemori.ini"), FileError);
}

}  // namespace
}  // namespace vemori

namespace vemori {
namespace {

TEST(IniFile, OnePairOfSurroundingQuotesIsDropped) {
  // The values are: double quotes around a word; single quotes; two pairs; an opening quote only;
  // quotes at both ends with another inside; and a lone quote.
  const IniFile ini = IniFile::Parse(
      "[S]\r\nA=\"Player\"\r\nB='Two'\r\nC=\"\"x\"\"\r\nD=\"half\r\nE=\"a\" b\"\r\nF=\"\r\n");
  EXPECT_EQ(ini.ReadString("S", "A", ""), "Player");
  EXPECT_EQ(ini.ReadString("S", "B", ""), "Two");
  // Only the outer pair is dropped, so "\"\"x\"\"" reads as "\"x\"".
  EXPECT_EQ(ini.ReadString("S", "C", ""), "\"x\"");
  EXPECT_EQ(ini.ReadString("S", "D", ""), "\"half");
  EXPECT_EQ(ini.ReadString("S", "E", ""), "a\" b");
  // A single quote character cannot form a pair, so it stays.
  EXPECT_EQ(ini.ReadString("S", "F", ""), "\"");
}

TEST(IniFile, ValuesThatReadingWouldChangeAreWrittenToReadBackAsTheyWere) {
  struct Case {
    const char* value;
    const char* line;  // as it stands in the file
  };
  // Each case gives a value and its expected line in the file. A value that reading would change
  // gets wrapped in double quotes: one with quotes at both ends, or with blanks around it. "'''"
  // is wrapped because reading it bare would drop its outer pair. A lone "'" and quotes only
  // inside the value are written as they are.
  for (const Case c : {Case{"'''", "K=\"'''\""}, Case{"\"Jade\"", "K=\"\"Jade\"\""},
                       Case{" Ann ", "K=\" Ann \""}, Case{"'", "K='"}, Case{"a \"b\" c", "K=a \"b\" c"},
                       Case{"Jade", "K=Jade"}, Case{"", "K="}}) {
    IniFile ini;
    ini.WriteString("S", "K", c.value);
    const std::string file = ini.Serialize();
    EXPECT_NE(file.find(std::string("\r\n") + c.line + "\r\n"), std::string::npos) << file;
    // The written line reads back as the original value.
    EXPECT_EQ(IniFile::Parse(file).ReadString("S", "K", "?"), c.value);
  }
}

}  // namespace
}  // namespace vemori

namespace vemori {
namespace {

TEST(SetAside, ADamagedFileIsKeptUnderAFreeName) {
  testing::TempFolder folder;
  const std::filesystem::path file = folder.path() / "Hallfame.ini";
  // With no file there, SetAside moves nothing and returns an empty path.
  EXPECT_TRUE(SetAside(file).empty());  // nothing there: nothing moved
  for (const char* text : {"first", "second"}) {
    // Each round writes a new file at the same path, then moves it aside.
    std::ofstream(file) << text;
    const std::filesystem::path aside = SetAside(file);
    ASSERT_FALSE(aside.empty());
    EXPECT_FALSE(std::filesystem::exists(file));
    std::ifstream in(aside);
    std::string kept;
    in >> kept;
    EXPECT_EQ(kept, text);
  }
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "Hallfame.ini.damaged"));
  // The first round took ".damaged", so the second was given ".damaged2".
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "Hallfame.ini.damaged2"));
}

}  // namespace
}  // namespace vemori
