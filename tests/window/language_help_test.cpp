// Languages, the help window and the About box: translating windows by object names, choosing
// a language, the first-start question, the shipped files covering every caption, the help
// pages, the tileset sheet, printing, the statistics and the About animation.
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <fstream>

#include "help/about_box.h"
#include "help/help_window.h"
#include "help/rich_text.h"
#include "language/language_file.h"
#include "presentation/tile_sheets.h"
#include "settings/ini.h"
#include "shell/ui/translator.h"
#include "window_fixture.h"

namespace vemori::test {
namespace {

namespace fs = std::filesystem;

void WriteBytes(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

QString Tr(const LanguageFile& file, const char* english) {
  return QString::fromStdString(file.Find("Messages", english).value_or(english));
}

// ---- The translator ------------------------------------------------------------------------

TEST(Translator, SetsCaptionsAndHintsByPath) {
  // The form's object name "Vemori" is the first part of every translation path below, so only
  // "Vemori.*" entries can reach these widgets.
  QWidget form;
  form.setObjectName("Vemori");
  auto* label = new QLabel("Welcome to", &form);
  label->setObjectName("Label1");
  auto* button = new QPushButton("Classic", &form);
  button->setObjectName("BitBtn1");
  button->setToolTip("old hint");
  auto* untouched = new QPushButton("Two Players", &form);
  untouched->setObjectName("BitBtn2");
  auto* menu = new QMenu("&New", &form);
  menu->setObjectName("Game1");
  auto* action = new QAction("New Game", &form);
  action->setObjectName("NewGame");
  auto* tabs = new QTabWidget(&form);
  auto* page = new QWidget(tabs);
  page->setObjectName("SeeTiles");
  tabs->addTab(page, "View Tileset");
  auto* picture = new QToolButton(&form);
  picture->setObjectName("SpeedButton1");
  picture->setProperty("hint", "English hint");
  auto* skipped = new QAction("Traditional", &form);
  skipped->setObjectName("Layout7");
  skipped->setProperty("languageSkip", true);

  // Keys are matched without regard to case and with the spaces around each dot-separated part
  // trimmed, as the label1/CAPTION and " Vemori . BitBtn1 " entries show.
  const LanguageFile file = LanguageFile::Parse(
      "[Translations]\n"
      "vemori.label1.CAPTION=Bienvenue dans\n"
      " Vemori . BitBtn1 . Caption = Classique \n"
      "Vemori.BitBtn1.Hint=Le jeu de toujours\n"
      "Vemori.BitBtn2.Caption=\n"            // empty: unchanged
      "Vemori.NoSuchButton.Caption=Rien\n"   // missing component: ignored
      "Vemori.BitBtn2.Colour=Rouge\n"        // no such property: ignored
      "HelpForm.BitBtn2.Caption=Imprimer\n"  // another window
      "Vemori.File1.Caption=&Nouveau\n"      // the menu under its first design's name
      "Vemori.NewGame.Caption=Nouvelle partie\n"
      "Vemori.SeeTiles.Caption=Voir les tuiles\n"
      "Vemori.SpeedButton1.Hint=Jeu de paires\n"
      "Vemori.Layout7.Caption=Mise en page\n"
      "Vemori.Label1=no property\n");
  // The returned count covers only the values applied: the label caption, the button caption and
  // hint, the menu title, the action, the tab and the tool button's hint, giving 7. The empty,
  // missing-component, unknown-property, other-window, skipped and property-less entries add
  // nothing.
  EXPECT_EQ(TranslateWindow(&form, "Vemori", file), 7);
  EXPECT_EQ(label->text(), "Bienvenue dans");
  EXPECT_EQ(button->text(), "Classique");
  EXPECT_EQ(button->toolTip(), "Le jeu de toujours");
  EXPECT_EQ(untouched->text(), "Two Players");
  EXPECT_EQ(menu->title(), "&Nouveau");
  EXPECT_EQ(action->text(), "Nouvelle partie");
  EXPECT_EQ(tabs->tabText(0), "Voir les tuiles");
  EXPECT_EQ(picture->toolTip(), "Jeu de paires");
  // A hint entry sets the "hint" property as well as the tooltip, so code that reads the property
  // later sees the translated text.
  EXPECT_EQ(picture->property("hint").toString(), "Jeu de paires");
  EXPECT_EQ(skipped->text(), "Traditional");
}

// ---- The main window's languages -----------------------------------------------------------

class LanguageWindowTest : public WindowTest {
 protected:
  // copy_file creates no folders, so this relies on the fixture's folder already holding a
  // Languages directory. No English file is copied, so English here works without one.
  LanguageWindowTest() {
    for (const char* name : {"French.txt", "German.txt", "Spanish.txt"})
      fs::copy_file(fs::path(VEMORI_DATA_DIR) / "Languages" / name,
                    folder_.path() / "Languages" / name);
  }
  // Searches the Language1 menu by its shown caption and returns null when no entry has that
  // caption.
  QAction* LanguageEntry(const QString& caption) {
    for (QAction* a : window_->findChild<QMenu*>("Language1")->actions())
      if (a->text() == caption) return a;
    return nullptr;
  }
  // FontCharset=1 is written so the tests can tell whether choosing a language replaced the stored
  // character set.
  void WritePrefs(const std::string& language) {
    WriteBytes(folder_.path() / "Vemori.ini",
               "[Vemori]\r\nCurrentVersion=Vemori 8.42\r\nLanguage=" + language +
                   "\r\nFontCharset=1\r\nMaximize=0\r\n");
  }
};

TEST_F(LanguageWindowTest, ChoosingFrenchTurnsTheWindowFrenchAndEnglishTurnsItBack) {
  WritePrefs("English");
  TVemori& w = Open();
  EXPECT_EQ(w.action("NewGame")->text(), "New Game");
  QAction* french = LanguageEntry("French");
  ASSERT_NE(french, nullptr);
  french->trigger();
  EXPECT_TRUE(french->isChecked());
  EXPECT_FALSE(LanguageEntry("English")->isChecked());
  EXPECT_EQ(w.action("NewGame")->text(), "Nouvelle partie");
  EXPECT_EQ(w.findChild<QMenu*>("Game1")->title(), "&Nouveau");
  EXPECT_EQ(w.toolButton("Exit")->text(), "Quitter");
  EXPECT_EQ(w.toolButton("Exit")->toolTip(), "Ne me quitte pas !! :(");
  EXPECT_EQ(w.toolButton("Help")->text(), "Aide");
  EXPECT_EQ(w.findChild<QLabel*>("TimeCaption")->text(), "Temps");
  EXPECT_EQ(w.findChild<QPushButton*>("BitBtn1")->text(), "Classique");
  // Messages are looked up when they are shown.
  EXPECT_EQ(w.engine().Tr("Game restarted."), "Partie recommencée.");
  // Choosing French took the character set from the French file, which replaced the 1 stored in
  // the prefs with 0.
  EXPECT_EQ(w.engine().opt.FontCharset, 0);
  EXPECT_EQ(w.engine().opt.Language, "French");

  LanguageEntry("English")->trigger();
  EXPECT_EQ(w.action("NewGame")->text(), "New Game");
  EXPECT_EQ(w.toolButton("Exit")->toolTip(), "Don't leave me !! :(");
  EXPECT_EQ(w.engine().Tr("Game restarted."), "Game restarted.");
  // Going back to English brings the character set back to the stored 1.
  EXPECT_EQ(w.engine().opt.FontCharset, 1);
  Close();
  // The chosen language is written back to Vemori.ini when the window closes.
  EXPECT_EQ(IniFile::Load(folder_.path() / "Vemori.ini").ReadString("Vemori", "Language", ""),
            "English");
}

// The English file here names charset 238 and still translates "New Game" to "New!". At start its
// charset is ignored, while Polish's is applied, so the two starts give 1 and 238.
TEST_F(LanguageWindowTest, OnlyANonEnglishFileSetsTheCharsetAtStart) {
  // An English file naming another character set: the stored font keeps its own at start.
  WriteBytes(
      folder_.path() / "Languages" / "English.txt",
      "[Messages]\r\nLanguageCharset=238\r\n[Translations]\r\nVemori.NewGame.Caption=New!\r\n");
  WriteBytes(
      folder_.path() / "Languages" / "Polish.txt",
      "[Messages]\r\nLanguageCharset=238\r\n[Translations]\r\nVemori.NewGame.Caption=Nowa gra\r\n");
  WritePrefs("English");
  TVemori& english = Open();
  EXPECT_EQ(english.action("NewGame")->text(), "New!");  // translated all the same
  EXPECT_EQ(english.engine().opt.FontCharset, 1);
  // Clicking the entry later does set it.
  LanguageEntry("English")->trigger();
  // A menu click applies the file's charset even for English, unlike the start.
  EXPECT_EQ(english.engine().opt.FontCharset, 238);
  Close();

  WritePrefs("Polish");
  TVemori& polish = Open();
  EXPECT_EQ(polish.action("NewGame")->text(), "Nowa gra");
  EXPECT_EQ(polish.engine().opt.FontCharset, 238);
  Close();
}

TEST_F(LanguageWindowTest, DamagedLanguageFilesLeaveTheTextsEnglish) {
  // The explicit length of 15 keeps the embedded NUL bytes, which would otherwise end the literal
  // early.
  WriteBytes(folder_.path() / "Languages" / "Broken.txt",
             std::string("\x89PNG\0\0\0\0garbage", 15));
  // The 4000-character message value, the unclosed "[Translations" header and the key without '='
  // damage the file in three ways at once.
  WriteBytes(folder_.path() / "Languages" / "Half.txt",
             "[Messages]\nGame restarted.=" + std::string(4000, 'y') +
                 "\n[Translations\nVemori.NewGame.Caption");
  WritePrefs("English");
  TVemori& w = Open();
  LanguageEntry("Half")->trigger();
  // A value longer than the reader's limit is cut to its first 1023 characters rather than
  // rejected.
  EXPECT_EQ(w.engine().Tr("Game restarted."), std::string(1023, 'y'));
  // The section header is never closed, so no translation is found and the caption stays English.
  EXPECT_EQ(w.action("NewGame")->text(), "New Game");
  // Triggering "Broken" blocks in a modal box. The 20 ms timer runs inside that box's event loop,
  // closes each modal widget it finds and counts it, so exactly one error box is expected.
  int boxes = 0;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (QWidget* m = QApplication::activeModalWidget()) {
      ++boxes;
      m->close();
    }
  });
  closer.start(20);
  LanguageEntry("Broken")->trigger();
  closer.stop();
  EXPECT_EQ(boxes, 1);
  // After the broken file is refused, messages and captions fall back to English rather than
  // keeping the Half translations.
  EXPECT_EQ(w.engine().Tr("Game restarted."), "Game restarted.");
  EXPECT_EQ(w.action("NewGame")->text(), "New Game");
  Close();
}

// No prefs are written here, so opening the window counts as a first start and asks the question.
TEST_F(LanguageWindowTest, TheFirstStartAsksForALanguage) {
  QStringList offered;
  // -2 is neither a valid index nor -1, so it shows whether the hook was called at all.
  int selected = -2;
  auto saved = TVemori::FirstStartQuestion();
  TVemori::FirstStartQuestion() = [&](const QStringList& captions, int checked) {
    offered = captions;
    selected = checked;
    return QString("German");
  };
  TVemori& w = Open();
  // The hook is a shared static, so it is restored at once to keep main's silent default for later
  // tests.
  TVemori::FirstStartQuestion() = saved;
  EXPECT_TRUE(offered.contains("English") && offered.contains("German"));
  // The index passed as checked points at English in the offered list.
  EXPECT_EQ(offered.value(selected), "English");
  EXPECT_TRUE(LanguageEntry("German")->isChecked());
  EXPECT_EQ(w.action("NewGame")->text(), "Neues Spiel");
  EXPECT_EQ(IniFile::Load(folder_.path() / "Vemori.ini").ReadString("Vemori", "Language", ""),
            "German");
  Close();
  // Asked once only.
  TVemori::FirstStartQuestion() = [&](const QStringList&, int) {
    ADD_FAILURE() << "asked again";
    return QString();
  };
  Open();
  TVemori::FirstStartQuestion() = saved;
  EXPECT_TRUE(LanguageEntry("German")->isChecked());
}

// Every caption and hint the windows show, by its language-file path.
std::vector<std::pair<std::string, QString>> ShownTexts(QObject* form,
                                                        const std::string& formName) {
  std::vector<std::pair<std::string, QString>> out;
  // Texts without a single letter, such as "-" or digits only, are left out because there is
  // nothing to translate.
  auto hasLetter = [](const QString& s) {
    return std::any_of(s.begin(), s.end(), [](QChar c) { return c.isLetter(); });
  };
  for (QObject* o : form->findChildren<QObject*>()) {
    // Unnamed objects cannot be addressed by a path, and "languageSkip" objects are never
    // translated, so neither needs an entry.
    if (o->objectName().isEmpty() || o->property("languageSkip").toBool()) continue;
    const std::string base = formName + "." + o->objectName().toStdString();
    if (hasLetter(CaptionOf(o))) out.push_back({base + ".Caption", CaptionOf(o)});
    if (hasLetter(HintOf(o))) out.push_back({base + ".Hint", HintOf(o)});
  }
  return out;
}

TEST_F(LanguageWindowTest, ShippedLanguagesCoverEveryCaptionAndHint) {
  WritePrefs("English");
  TVemori& w = Open();
  auto texts = ShownTexts(&w, "Vemori");
  HelpContext help;
  help.programFolder = folder_.path();
  HelpWindow helpWindow(nullptr, help);
  for (auto& t : ShownTexts(&helpWindow, "HelpForm")) texts.push_back(t);
  AboutBox about(nullptr, AboutContext{});
  for (auto& t : ShownTexts(&about, "AboutBox")) texts.push_back(t);
  // More than 100 texts guards against the walk silently finding almost nothing, which would let
  // every language pass.
  ASSERT_GT(texts.size(), 100u);
  for (const char* language : {"English", "French", "German", "Spanish"}) {
    const LanguageFile file = LanguageFile::Load(fs::path(VEMORI_DATA_DIR) / "Languages" /
                                                 (std::string(language) + ".txt"));
    std::string missing;
    for (const auto& [path, english] : texts) {
      const auto value = file.Find("Translations", path);
      // An empty value counts as missing, because the translator leaves an empty entry's text
      // unchanged.
      if (!value || value->empty()) missing += "\n  " + path + "=" + english.toStdString();
    }
    EXPECT_TRUE(missing.empty()) << language << ".txt lacks these captions:" << missing;
  }
  about.close();
  Close();
}

// ---- The help window -----------------------------------------------------------------------

class HelpWindowTest : public ::testing::Test {
 protected:
  // With no file, tr stays unset and language is null, which the help window takes as English.
  HelpContext Context(const LanguageFile* file = nullptr) {
    HelpContext c;
    c.programFolder = folder_.path();
    // The lambda keeps only the pointer, so the LanguageFile must outlive the context and the
    // window built from it.
    if (file) c.tr = [file](const char* s) { return Tr(*file, s); };
    c.language = file;
    return c;
  }
  // Builds the smallest rich-text page the reader accepts: a font table and one paragraph.
  static std::string Page(const char* text) {
    return std::string("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard ") + text + "\\par}";
  }
  ProgramFolder folder_;
};

TEST_F(HelpWindowTest, LoadsThePageFileNamedByTheLanguageOnEveryVisit) {
  const fs::path help = folder_.path() / "Help";
  WriteBytes(help / "vemori.rtf", Page("How to play"));
  WriteBytes(help / "trouble.rtf", Page("English answers"));
  WriteBytes(help / "panne.rtf", Page("R\\'e9ponses"));
  WriteBytes(help / "whatsnew.rtf", "This is not rich text");
  // The Messages section maps page file names. trouble.rtf becomes panne.rtf, and misc.rtf is
  // pointed outside the Help folder to check that such a name is refused.
  const LanguageFile french = LanguageFile::Parse(
      "[Messages]\ntrouble.rtf=panne.rtf\nmisc.rtf=../../etc/passwd\n"
      "[Translations]\nHelpForm.TabSheet1.Caption=Dépannage\nHelpForm.BitBtn2.Caption=Retour\n");
  HelpWindow w(nullptr, Context(&french));
  EXPECT_EQ(w.findChild<QTabWidget*>()->tabText(HelpWindow::kTrouble), "Dépannage");
  EXPECT_EQ(w.findChild<QPushButton*>("BitBtn2")->text(), "Retour");
  w.ShowPage(HelpWindow::kTrouble);
  EXPECT_EQ(w.currentPage(), HelpWindow::kTrouble);
  // The \'e9 escape is read as a byte in the ansi code page, so the page shows "Réponses".
  EXPECT_EQ(w.textBox(HelpWindow::kTrouble)->toPlainText(), "Réponses");
  w.ShowPage(HelpWindow::kHelp);
  EXPECT_EQ(w.textBox(HelpWindow::kHelp)->toPlainText(), "How to play");
  // A missing page stays empty, a page that is no rich text shows empty, and a file name
  // never leaves the help folder.
  w.ShowPage(HelpWindow::kRules);
  EXPECT_EQ(w.textBox(HelpWindow::kRules)->toPlainText(), "");
  w.ShowPage(HelpWindow::kWhatsNew);
  EXPECT_EQ(w.textBox(HelpWindow::kWhatsNew)->toPlainText(), "");
  w.ShowPage(HelpWindow::kMisc);
  EXPECT_EQ(w.textBox(HelpWindow::kMisc)->toPlainText(), "");
  // Each visit reads the file again.
  WriteBytes(help / "vemori.rtf", Page("Edited"));
  w.ShowPage(HelpWindow::kTrouble);
  w.ShowPage(HelpWindow::kHelp);
  EXPECT_EQ(w.textBox(HelpWindow::kHelp)->toPlainText(), "Edited");
}

TEST_F(HelpWindowTest, ShippedPagesReadInEnglishAndFrench) {
  const fs::path data(VEMORI_DATA_DIR);
  fs::create_directories(folder_.path() / "Help");
  // overwrite_existing lets files already placed in Help by the fixture be replaced by the shipped
  // pages.
  for (const auto& e : fs::directory_iterator(data / "Help"))
    fs::copy_file(e.path(), folder_.path() / "Help" / e.path().filename(),
                  fs::copy_options::overwrite_existing);
  const LanguageFile french = LanguageFile::Load(data / "Languages" / "French.txt");
  // The null entry runs the English pass and &french the French pass, using the same pages.
  for (const LanguageFile* file : {static_cast<const LanguageFile*>(nullptr), &french}) {
    HelpWindow w(nullptr, Context(file));
    for (int page = 0; page < HelpWindow::kPages; ++page) {
      // The tileset tab is drawn, not read from a page file, so it has no text to measure.
      if (page == HelpWindow::kTileset) continue;
      w.ShowPage(page);
      // More than 200 characters shows that a real page was read, not an empty or refused one.
      EXPECT_GT(w.textBox(page)->toPlainText().size(), 200) << page << (file ? " fr" : " en");
    }
    w.ShowPage(HelpWindow::kRules);
    EXPECT_TRUE(w.textBox(HelpWindow::kRules)->toPlainText().contains(file ? "Règles" : "Rules"));
  }
}

TEST_F(HelpWindowTest, TheTilesetSheetHoldsEveryFaceInItsCell) {
  // A tileset whose faces are flat colours, one per face.
  QImage tileset(9 * 40, 5 * 50, QImage::Format_RGB32);
  tileset.fill(Qt::white);
  // Each face gets its own flat colour so a sampled pixel names the face; face 2, for example,
  // gives (10, 240, 74).
  auto colour = [](int face) { return QColor(face * 5, 250 - face * 5, (face * 37) % 256); };
  for (int face = 1; face <= 43; ++face) {
    const QPoint c = FaceCell(face);
    for (int y = 0; y < 50; ++y)
      for (int x = 0; x < 40; ++x)
        tileset.setPixelColor(c.x() * 40 + x, c.y() * 50 + y, colour(face));
  }
  TileSheets sheets;
  SheetSettings settings;
  settings.stretch = false;
  settings.romanized = false;
  // stretch off and a 1000x1000 target keep the faces at their tileset size, so the 40x50 cells
  // below line up.
  ASSERT_TRUE(sheets.ChangeTexture(tileset, QSize(1000, 1000), settings));
  const QImage sheet = DrawTilesetSheet(
      QImage(), &sheets, [](const char* s) { return QString(s); }, QFont());
  EXPECT_EQ(sheet.size(), QSize(593, 353));
  // Top-left corners in the sheet, with columns 45 pixels apart (10, 55 … 370) and rows 80 apart
  // (34, 114, 194, 274). Faces 39 to 42 and 36 to 38 form a second block starting at x=440.
  const std::pair<int, QPoint> corners[] = {
      {1, {10, 34}},    {9, {370, 34}},   {10, {10, 114}},  {27, {370, 194}}, {28, {10, 274}},
      {31, {145, 274}}, {32, {235, 274}}, {35, {370, 274}}, {39, {440, 34}},  {40, {485, 34}},
      {41, {440, 114}}, {42, {485, 114}}, {36, {440, 194}}, {38, {530, 194}}};
  for (const auto& [face, corner] : corners) {
    EXPECT_EQ(SheetCell(face), QRect(corner, QSize(40, 50))) << face;
    const QColor shown = sheet.pixelColor(corner + QPoint(20, 25));
    // The expected colour is taken from the scaled tileset the sheets hold, not from the flat
    // colour, because scaling can shift it a little.
    const QColor want = sheets.normal().pixelColor(sheets.FaceCellRect(face).center());
    // A total difference of up to 12 over the three channels allows for smoothing at the sampled
    // point.
    EXPECT_LE(std::abs(shown.red() - want.red()) + std::abs(shown.green() - want.green()) +
                  std::abs(shown.blue() - want.blue()),
              12)
        << "face " << face;
  }
  // Face 43 has no place on the sheet.
  EXPECT_TRUE(SheetCell(43).isEmpty());
  // x=424 lies between the first block, which ends at 370+40=410, and the second block at 440.
  EXPECT_EQ(sheet.pixelColor(424, 200), QColor(Qt::black));  // the dividing line
}

TEST_F(HelpWindowTest, PrintsThePageOrTheSheetToPdf) {
  WriteBytes(folder_.path() / "Help" / "vemori.rtf", Page("Printed help page"));
  HelpWindow w(nullptr, Context());
  // Printing is checked for a text page and for the drawn tileset sheet, since the two take
  // different paths through Print.
  for (int page : {int(HelpWindow::kHelp), int(HelpWindow::kTileset)}) {
    w.ShowPage(page);
    const fs::path pdf = folder_.path() / ("page" + std::to_string(page) + ".pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    w.Print(printer);
    ASSERT_TRUE(fs::exists(pdf)) << page;
    // Over 500 bytes and the "%PDF-" header show that a real document was written, not an empty or
    // failed file.
    EXPECT_GT(fs::file_size(pdf), 500u) << page;
    std::ifstream in(pdf, std::ios::binary);
    std::string head(5, '\0');
    in.read(head.data(), 5);
    EXPECT_EQ(head, "%PDF-");
  }
}

TEST(RichText, ReadsTheSubsetOurPagesUse) {
  const RichDocument doc = ReadRichText(
      "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}{\\colortbl ;\\red255\\green0\\blue0;}"
      "{\\*\\generator Someone;}\\pard\\qc{\\b\\fs36\\cf1 Title}\\par\r\n"
      "\\pard\\li360 caf\\'e9 \\{x\\} {\\i slanted}\\line end\\par"
      "\\u8364?\\ul under\\ulnone}");
  ASSERT_TRUE(doc.richText);
  // The text after the last \par is kept as a third paragraph even though no \par closes it.
  ASSERT_EQ(doc.paragraphs.size(), 3u);
  const RichParagraph& title = doc.paragraphs[0];
  EXPECT_EQ(title.align, RichAlign::kCenter);
  ASSERT_EQ(title.runs.size(), 1u);
  EXPECT_EQ(title.runs[0].text, "Title");
  EXPECT_TRUE(title.runs[0].bold);
  EXPECT_EQ(title.runs[0].halfPoints, 36);
  EXPECT_EQ(title.runs[0].color, 0xFF0000u);
  EXPECT_EQ(doc.paragraphs[1].Text(), "café {x} slanted\nend");
  EXPECT_EQ(doc.paragraphs[1].leftIndent, 360);
  // \pard resets the alignment, so the paragraph after the centred title is left-aligned again.
  EXPECT_EQ(doc.paragraphs[1].align, RichAlign::kLeft);
  EXPECT_TRUE(doc.paragraphs[1].runs[1].italic);
  EXPECT_EQ(doc.paragraphs[2].Text(), "€under");
  EXPECT_TRUE(doc.paragraphs[2].runs[1].underline);
}

TEST(RichText, DamagedPagesGiveWhatStoodBeforeTheDamage) {
  // Input that does not open with the rich-text header, the empty string included, is marked as
  // not rich text.
  EXPECT_FALSE(ReadRichText("plain text").richText);
  EXPECT_FALSE(ReadRichText("").richText);
  // A page cut short keeps the text read so far, closed as one paragraph with a newline.
  EXPECT_EQ(ReadRichText("{\\rtf1 cut in the mid").PlainText(), "cut in the mid\n");
  // The first brace that closes the outer group ends the document, and anything after it is
  // ignored.
  EXPECT_EQ(ReadRichText("{\\rtf1 a}}}}} b").PlainText(), "a\n");
  // An incomplete hex escape at the end is dropped, not read as a character.
  EXPECT_EQ(ReadRichText("{\\rtf1 x\\'4").PlainText(), "x\n");
  // Oversized font sizes, Unicode values and colour indexes do not stop the text from being read.
  EXPECT_EQ(ReadRichText("{\\rtf1 \\fs99999999999999999 big\\u-4000000000? \\cf77 c}")
                .PlainText()
                .substr(0, 3),
            "big");
  // Nesting of 100000 groups must still give the text, so the reader handles depth that deep
  // without failing.
  std::string deep = "{\\rtf1 ";
  for (int i = 0; i < 100000; ++i) deep += "{\\b ";
  deep += "deep";
  EXPECT_EQ(ReadRichText(deep).PlainText(), "deep\n");
}

// ---- The About box -------------------------------------------------------------------------

TEST(AboutBox, StatisticsForOneTwoAndMoreStarts) {
  // This file has no entry for the "first time" message, so a count of 1 falls back to the English
  // text.
  const LanguageFile french = LanguageFile::Parse(
      "[Messages]\nYou launched Vemori=Vous avez lancé Vemori\ntimes ! ;-)=fois ! ;-)\n"
      "You launched Vemori twice ! ;-)=Deux fois ! ;-)\n");
  auto tr = [&](const char* s) { return Tr(french, s); };
  EXPECT_EQ(LaunchStatistics(1, tr), "You launched Vemori for the first time ! ;-)");
  EXPECT_EQ(LaunchStatistics(2, tr), "Deux fois ! ;-)");
  // For three or more, the count is placed between the two translated pieces.
  EXPECT_EQ(LaunchStatistics(3, tr), "Vous avez lancé Vemori 3 fois ! ;-)");
  auto english = [](const char* s) { return QString(s); };
  EXPECT_EQ(LaunchStatistics(3, english), "You launched Vemori 3 times ! ;-)");
}

TEST(AboutBox, TheTitleSwaysUntilTheBoxCloses) {
  AboutContext context;
  context.emptyBackground = QImage(800, 600, QImage::Format_RGB32);
  context.emptyBackground.fill(QColor(0, 120, 0));
  context.playingArea = QRect(100, 100, 800, 600);
  AboutBox box(nullptr, context);
  EXPECT_EQ(box.size(), QSize(428, 452));
  // The box is centred in the playing area: (100+186, 100+74) = (286, 174).
  EXPECT_EQ(box.pos(), QPoint(100 + (800 - 428) / 2, 100 + (600 - 452) / 2));
  EXPECT_EQ(box.windowTitle(), "About Vemori 8.42");
  EXPECT_EQ(box.titlePicture().size(), QSize(500, 300));
  // The title is written in red over the background.
  bool red = false;
  // It scans the area where the title is drawn for a pixel of pure red.
  for (int x = 52; x < 300 && !red; ++x)
    for (int y = 52; y < 110 && !red; ++y)
      red = box.titlePicture().pixelColor(x, y) == QColor(Qt::red);
  EXPECT_TRUE(red);
  box.show();
  EXPECT_TRUE(box.animating());
  // 120 ms of waiting should give more than 3 ticks, which shows a timer is driving the animation.
  QTest::qWait(120);
  EXPECT_GT(box.ticks(), 3);
  EXPECT_EQ(box.animationBox()->pixmap().size(), QSize(181, 37));
  box.close();
  EXPECT_FALSE(box.animating());
  // Closing stops the animation and releases the title picture.
  EXPECT_TRUE(box.titlePicture().isNull());
  const int ticks = box.ticks();
  // A tick arriving after the close finds no picture and neither draws nor counts.
  box.AnimationTick();  // a tick already on its way draws nothing
  QTest::qWait(50);
  EXPECT_EQ(box.ticks(), ticks);
}

TEST_F(LanguageWindowTest, HelpAndAboutOpenFromTheMenusAndPause) {
  WritePrefs("English");
  TVemori& w = Open();
  ASSERT_NE(w.action("Contents1"), nullptr);
  EXPECT_EQ(w.action("Contents1")->shortcut(), QKeySequence("F1"));
  EXPECT_EQ(w.action("About1")->shortcut(), QKeySequence("F11"));
  // The Help menu in its order.
  QStringList order;
  for (QAction* a : w.findChild<QMenu*>("Help1")->actions())
    order << (a->isSeparator() ? "-" : a->objectName());
  EXPECT_EQ(order,
            QStringList({"Contents1", "WhatsNew1", "Problems1", "-", "HallOfFame1", "About1"}));
  w.engine().NewGame();
  ASSERT_EQ(w.engine().mode, ScreenMode::smSolitaire);
  // PauseFocus makes a modal help or About window pause the game while it is open.
  w.engine().opt.PauseFocus = true;
  ScreenMode during = ScreenMode::smNone;
  int page = -1;
  // The single shot fires inside the modal window's event loop. It records the mode and page while
  // the window is open and then closes it, so trigger() returns.
  QTimer::singleShot(100, [&] {
    during = w.engine().mode;
    if (auto* h = qobject_cast<HelpWindow*>(QApplication::activeModalWidget()))
      page = h->currentPage();
    if (QWidget* m = QApplication::activeModalWidget()) m->close();
  });
  w.action("Problems1")->trigger();
  // While help was open the game was inactive; it returns to solitaire once the window closes.
  EXPECT_EQ(during, ScreenMode::smInactive);
  EXPECT_EQ(page, HelpWindow::kTrouble);
  EXPECT_EQ(w.engine().mode, ScreenMode::smSolitaire);
  bool about = false;
  QTimer::singleShot(100, [&] {
    about = qobject_cast<AboutBox*>(QApplication::activeModalWidget()) != nullptr;
    if (QWidget* m = QApplication::activeModalWidget()) m->close();
  });
  // The About box opened from the tool button must also restore solitaire after closing.
  w.toolButton("About")->click();
  EXPECT_TRUE(about);
  EXPECT_EQ(w.engine().mode, ScreenMode::smSolitaire);
  Close();
}

}  // namespace
}  // namespace vemori::test
