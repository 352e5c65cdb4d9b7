// The help window: rich-text pages from the "Help" folder under hot-tracking tabs, the current
// tileset laid out as a reference sheet, printing, and "Return to Vemori".
#pragma once

#include <QDialog>
#include <QImage>
#include <array>
#include <filesystem>
#include <functional>
#include <string>

class QLabel;
class QPrinter;
class QTabWidget;
class QTextBrowser;

namespace vemori {

class LanguageFile;
class TileSheets;

// What the help window needs from the main window.
struct HelpContext {
  std::filesystem::path programFolder;
  std::function<QString(const char* english)> tr;  // the message lookup
  const LanguageFile* language = nullptr;          // the main window's language file
  const TileSheets* sheets = nullptr;              // the prepared tile sheet; may be empty
  QImage backdrop;                                 // "violet"
  QFont font;                                      // the main window's font
};

class HelpWindow : public QDialog {
  Q_OBJECT

 public:
  // The pages in tab order.
  enum Page { kHelp, kMisc, kWhatsNew, kWhatsOld, kRules, kTileset, kMenuItems, kTrouble, kPages };

  HelpWindow(QWidget* parent, HelpContext context);

  // Shows a page and loads its file again.
  void ShowPage(int page);
  int currentPage() const;
  // The file name of a page after translation ("vemori.rtf"...); empty for the tileset page.
  QString PageFile(int page) const;
  QTextBrowser* textBox(int page) const { return boxes_[page]; }
  const QImage& sheet() const { return sheet_; }
  // Prints the page shown: its text as one document, or the tileset sheet fitted to the paper.
  void Print(QPrinter& printer);

 private:
  void PageChanged(int page);  // loads the file of the page now shown
  void PrintClick();

  HelpContext context_;
  QTabWidget* tabs_ = nullptr;
  std::array<QTextBrowser*, kPages> boxes_{};
  QLabel* sheetView_ = nullptr;
  QImage sheet_;
};

// The tileset reference sheet (593 x 353): the backdrop stretched, the faces in their cells
// and the captions of the groups.
QImage DrawTilesetSheet(const QImage& backdrop, const TileSheets* sheets,
                        const std::function<QString(const char*)>& tr, const QFont& font);
// Where face 1..42 stands on the sheet (its 40 x 50 cell); an empty rectangle for the others.
QRect SheetCell(int face);

}  // namespace vemori
