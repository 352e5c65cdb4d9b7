// The help window and its tileset sheet.
#include "help/help_window.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <fstream>

#include "help/rich_text.h"
#include "presentation/tile_sheets.h"
#include "shell/ui/translator.h"

namespace vemori {

namespace {

// One entry per tab, in the order of the Page enum, which also sizes the table.
struct PageInfo {
  const char* name;     // object name, as language files address it
  const char* caption;  // tab caption
  const char* file;     // file name, translated before use; null for the tileset page
};

// Only the tileset page has no file; the constructor gives it the sheet label instead of a text
// box.
constexpr PageInfo kPageInfo[HelpWindow::kPages] = {
    {"Help", "Help", "vemori.rtf"},
    {"Misc", "Misc.", "misc.rtf"},
    {"Whatsnew", "What's New", "whatsnew.rtf"},
    {"TabSheet3", "What's Old", "whatsold.rtf"},
    {"TabSheet2", "Game Rules", "rules.rtf"},
    {"SeeTiles", "View Tileset", nullptr},
    {"MenuItems", "Menu Items", "menu.rtf"},
    {"TabSheet1", "Troubleshooting FAQ", "trouble.rtf"},
};

constexpr QSize kClientSize(616, 437);
constexpr QSize kSheetSize(593, 353);
// A help page is a few pages of text; anything far larger is not one of ours.
constexpr std::uintmax_t kLargestPage = 8u << 20;

// Rebuilds the document from the parsed paragraphs: one block per paragraph and one formatted text
// fragment per run.
void FillDocument(QTextDocument& doc, const RichDocument& rich, const QFont& base) {
  doc.clear();
  doc.setDefaultFont(base);
  QTextCursor cursor(&doc);
  bool first = true;
  for (const RichParagraph& p : rich.paragraphs) {
    QTextBlockFormat block;
    block.setAlignment(p.align == RichAlign::kCenter    ? Qt::AlignHCenter
                       : p.align == RichAlign::kRight   ? Qt::AlignRight
                       : p.align == RichAlign::kJustify ? Qt::AlignJustify
                                                        : Qt::AlignLeft);
    // Twips to pixels at 96 dots an inch.
    block.setLeftMargin(p.leftIndent / 15.0);
    // E.g. 720 twips of indent or spacing gives 48 pixels.
    block.setBottomMargin(p.spaceAfter / 15.0);
    // The first paragraph reuses the empty block that a cleared document already has, so no blank
    // line leads the page.
    if (first)
      cursor.setBlockFormat(block);
    else
      cursor.insertBlock(block);
    first = false;
    for (const RichRun& r : p.runs) {
      QTextCharFormat f;
      f.setFontWeight(r.bold ? QFont::Bold : QFont::Normal);
      f.setFontItalic(r.italic);
      f.setFontUnderline(r.underline);
      // Run sizes are in half points: 24 gives 12 points.
      f.setFontPointSize(r.halfPoints / 2.0);
      f.setForeground(QColor(QRgb(r.color)));
      // Run text is read as UTF-8.
      cursor.insertText(QString::fromUtf8(r.text.data(), static_cast<int>(r.text.size())), f);
    }
  }
}

}  // namespace

// Faces 1..27 fill three rows of nine at a 45-pixel pitch with rows 80 apart, e.g. face 10 at (10,
// 114). Faces 28..31 and 32..35 share the row at y 274. Faces 39..42 and 36..38 stand right of the
// divider. Face 0, faces from 43 up and negative faces get an empty rectangle.
QRect SheetCell(int face) {
  int x = -1, y = -1;
  if (face >= 1 && face <= 27) {
    x = 10 + 45 * ((face - 1) % 9);
    y = 34 + 80 * ((face - 1) / 9);
  } else if (face >= 28 && face <= 31) {
    x = 10 + 45 * (face - 28);
    y = 274;
  } else if (face >= 32 && face <= 35) {
    x = 235 + 45 * (face - 32);
    y = 274;
  } else if (face == 39 || face == 40) {
    x = 440 + 45 * (face - 39);
    y = 34;
  } else if (face == 41 || face == 42) {
    x = 440 + 45 * (face - 41);
    y = 114;
  } else if (face >= 36 && face <= 38) {
    x = 440 + 45 * (face - 36);
    y = 194;
  }
  return x < 0 ? QRect() : QRect(x, y, 40, 50);
}

QImage DrawTilesetSheet(const QImage& backdrop, const TileSheets* sheets,
                        const std::function<QString(const char*)>& tr, const QFont& font) {
  // The fill shows only where there is no backdrop.
  QImage sheet(kSheetSize, QImage::Format_RGB32);
  sheet.fill(QColor(120, 90, 160));
  QPainter p(&sheet);
  if (!backdrop.isNull()) p.drawImage(sheet.rect(), backdrop);
  p.setPen(Qt::black);
  // The divider between the suits on the left and the winds and dragons on the right.
  p.drawLine(424, 8, 424, 345);
  // Without a prepared sheet the page keeps only the captions.
  if (sheets && !sheets->empty()) {
    for (int face = 1; face <= 42; ++face)
      p.drawImage(SheetCell(face), sheets->normal(), sheets->FaceCellRect(face));
  }
  p.setFont(font);
  const QFontMetrics m(font);
  // Adding the ascent makes y the top of the text rather than its baseline.
  auto text = [&](int x, int y, const char* english) {
    p.drawText(QPoint(x, y + m.ascent()), tr(english));
  };
  text(10, 14, "Craks (4 times each)");
  text(10, 92, "Bamboos (4 times each)");
  text(10, 172, "Dots (4 times each)");
  text(10, 252, "Flowers (once each)");
  const QString seasons = tr("Seasons (once each)");
  // Right-aligned so the caption ends at x 408, by the end of the season cells.
  p.drawText(QPoint(408 - m.horizontalAdvance(seasons), 252 + m.ascent()), seasons);
  text(440, 14, "Winds (4 times each)");
  text(440, 172, "Dragons (4 times each)");
  return sheet;
}

HelpWindow::HelpWindow(QWidget* parent, HelpContext context)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint),
      context_(std::move(context)) {
  setObjectName("HelpForm");
  if (!context_.tr) context_.tr = [](const char* s) { return QString::fromUtf8(s); };
  setWindowTitle(context_.tr("Vemori Help"));
  setFixedSize(kClientSize);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("HelpControl");
  tabs_->tabBar()->setMouseTracking(true);  // hot tracking
  // Eight tabs side by side in the window's width, the one under the pointer underlined.
  tabs_->setStyleSheet(
      "QTabBar::tab { padding: 3px 5px; margin-right: 1px; border: 1px solid #a8a8a8;"
      " border-bottom: none; border-top-left-radius: 3px; border-top-right-radius: 3px;"
      " background: #ebebeb; }"
      " QTabBar::tab:selected { background: #ffffff; }"
      " QTabBar::tab:hover { color: #000080; text-decoration: underline; }");
  QFont tabFont = tabs_->tabBar()->font();
  tabFont.setPointSizeF(tabFont.pointSizeF() * 0.9);
  tabs_->tabBar()->setFont(tabFont);
  for (int i = 0; i < kPages; ++i) {
    auto* page = new QWidget(tabs_);
    page->setObjectName(kPageInfo[i].name);
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(4, 4, 4, 4);
    // Only pages with a file get a text box; `boxes_` stays null for the tileset page, which
    // PageChanged and Print check.
    if (kPageInfo[i].file) {
      auto* box = new QTextBrowser(page);
      box->setObjectName(QString(kPageInfo[i].name) + "Text");
      box->setReadOnly(true);
      // Links are not followed, so clicking one opens nothing.
      box->setOpenLinks(false);
      box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      QPalette pal = box->palette();
      pal.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xE1));  // the pale yellow of tooltips
      pal.setColor(QPalette::Text, Qt::black);
      box->setPalette(pal);
      v->addWidget(box);
      boxes_[i] = box;
    } else {
      sheetView_ = new QLabel(page);
      sheetView_->setObjectName("TilesetPanel");
      sheetView_->setAlignment(Qt::AlignCenter);
      v->addWidget(sheetView_);
    }
    tabs_->addTab(page, context_.tr(kPageInfo[i].caption));
  }
  layout->addWidget(tabs_, 1);
  auto* bar = new QHBoxLayout();
  auto* print = new QPushButton(context_.tr("Print"), this);
  print->setObjectName("BitBtn1");
  auto* back = new QPushButton(context_.tr("Return to Vemori"), this);
  back->setObjectName("BitBtn2");
  back->setDefault(true);
  bar->addStretch();
  bar->addWidget(print);
  bar->addWidget(back);
  layout->addLayout(bar);
  connect(print, &QPushButton::clicked, this, &HelpWindow::PrintClick);
  connect(back, &QPushButton::clicked, this, &QDialog::accept);

  // Runs after every page and button exists with its object name.
  if (context_.language) TranslateWindow(this, "HelpForm", *context_.language);
  sheet_ = DrawTilesetSheet(context_.backdrop, context_.sheets, context_.tr, context_.font);
  sheetView_->setPixmap(QPixmap::fromImage(sheet_));
  // Connected only after all tabs are added, so building the tabs reads no file; nothing is loaded
  // until ShowPage or a tab change.
  connect(tabs_, &QTabWidget::currentChanged, this, &HelpWindow::PageChanged);
  // Centred on the screen that holds the window, when there is one.
  if (QScreen* s = screen()) {
    const QRect g = s->geometry();
    move(g.x() + (g.width() - width()) / 2, g.y() + (g.height() - height()) / 2);
  }
}

QString HelpWindow::PageFile(int page) const {
  // Running the name through tr lets a language file name its own page file.
  if (page < 0 || page >= kPages || !kPageInfo[page].file) return {};
  return context_.tr(kPageInfo[page].file);
}

int HelpWindow::currentPage() const {
  return tabs_->currentIndex();
}

void HelpWindow::ShowPage(int page) {
  // An index out of range falls back to the Help page.
  if (page < 0 || page >= kPages) page = kHelp;
  // setCurrentIndex reports nothing when the page is already current, so the load is called
  // directly to read the file again.
  if (tabs_->currentIndex() == page)
    PageChanged(page);
  else
    tabs_->setCurrentIndex(page);  // reports the change, which loads the file
}

void HelpWindow::PageChanged(int page) {
  if (page < 0 || page >= kPages || !boxes_[page]) return;
  // A language may name its own files, but only files of the help folder.
  const std::filesystem::path name = std::filesystem::path(PageFile(page).toStdString()).filename();
  if (name.empty()) return;
  const std::filesystem::path path = context_.programFolder / "Help" / name;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return;  // the page keeps what it held
  std::string bytes;
  const auto size = std::filesystem::file_size(path, ec);
  // A size error or a file larger than kLargestPage leaves `bytes` empty, and the page is still
  // refilled from that.
  if (!ec && size <= kLargestPage) {
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  const RichDocument rich = ReadRichText(bytes);
  // What is not rich text shows as an empty page.
  FillDocument(*boxes_[page]->document(), rich, boxes_[page]->font());
  // Shows the page from its top after each load.
  boxes_[page]->moveCursor(QTextCursor::Start);
}

void HelpWindow::Print(QPrinter& printer) {
  const int page = currentPage();
  printer.setDocName(context_.tr("Vemori Help"));
  if (page >= 0 && page < kPages && boxes_[page]) {
    // Printing a clone leaves the shown document and its metadata unchanged; the copy is deleted
    // right after.
    QTextDocument* copy = boxes_[page]->document()->clone();
    copy->setMetaInformation(QTextDocument::DocumentTitle, context_.tr("Vemori Help"));
    copy->print(&printer);
    delete copy;
    return;
  }
  QPainter p(&printer);
  // Nothing is drawn if the printer could not begin.
  if (!p.isActive()) return;
  const QRect paper = p.viewport();
  QSize size = sheet_.size();
  // Keeps the sheet's shape: e.g. a 1186 x 1700 viewport gives 1186 x 706, drawn from its top-left
  // corner.
  size.scale(paper.size(), Qt::KeepAspectRatio);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(QRect(paper.topLeft(), size), sheet_);
}

void HelpWindow::PrintClick() {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, this);
  // Nothing prints when the dialog is cancelled.
  if (dialog.exec() == QDialog::Accepted) Print(printer);
}

}  // namespace vemori
