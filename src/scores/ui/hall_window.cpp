// The Hall of Fame window.
#include "scores/ui/hall_window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>

namespace vemori {

namespace {

// The children below sit at fixed pixel positions inside this size: the right-hand column runs
// from x 372 to 540 and the combo box from y 322 to 350, so changing it means moving them too.
constexpr int kWindowWidth = 550, kWindowHeight = 360;

// Text is sized in pixels: the window's layout is fixed in pixels too.
QFont PixelFont(const QString& family, int pixels, bool bold = false) {
  QFont font(family);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

}  // namespace

// The ten rows of a board on the clouds picture, with their column headers.
class HallListView : public QWidget {
 public:
  // Ten rows under the header take 28 + 10 × 27 = 298 pixels, which is the height the window gives
  // the list.
  static constexpr int kHeaderHeight = 28, kRowHeight = 27;
  // Left edges of the columns within a row; the first number places itself.
  static constexpr int kRankX = 8, kNameX = 52, kSecondX = 218, kDateX = 280;

  // When the resource image cannot be loaded, clouds_ stays null and paintEvent draws a blue
  // gradient instead.
  explicit HallListView(QWidget* parent) : QWidget(parent) {
    clouds_.load(QStringLiteral(":/pictures/clouds.jpg"));
  }

  // Keeps copies of both and only schedules a repaint; nothing is drawn until paintEvent runs.
  void SetListing(const HallListing& listing, const QStringList& headers) {
    listing_ = listing;
    headers_ = headers;
    update();
  }

 protected:
  // Paints in layers, each covering the one before: the background, the translucent header band
  // with its headers, the rows, then a one-pixel border.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QRect area = rect();
    if (!clouds_.isNull()) {
      p.drawImage(area, clouds_);
    } else {
      QLinearGradient sky(area.topLeft(), area.bottomLeft());
      sky.setColorAt(0, QColor(150, 190, 235));
      sky.setColorAt(1, QColor(225, 238, 250));
      p.fillRect(area, sky);
    }
    p.setRenderHint(QPainter::TextAntialiasing);

    // Header band.
    p.fillRect(QRect(0, 0, width(), kHeaderHeight), QColor(0, 64, 96, 170));
    p.setFont(PixelFont(QStringLiteral("Arial"), 12, true));
    p.setPen(Qt::white);
    // Headers beyond the fifth are ignored and missing ones are simply not drawn; the third header
    // sits at the fixed first-number column, while each row places its own first number at
    // row.firstX.
    const int headerX[] = {kRankX, kNameX, kHallFirstNumberX, kSecondX, kDateX};
    for (int i = 0; i < headers_.size() && i < 5; ++i)
      p.drawText(QRect(headerX[i], 0, width() - headerX[i], kHeaderHeight),
                 Qt::AlignLeft | Qt::AlignVCenter, headers_[i]);

    const QFont rowFont = PixelFont(QStringLiteral("Arial"), 12, true);
    p.setFont(rowFont);
    for (std::size_t i = 0; i < listing_.rows.size(); ++i) {
      const HallRow& row = listing_.rows[i];
      // Row i starts below the header at 28 + i × 27, so row 0 is at y 28 and row 2 at y 82; odd
      // rows get a faint white band so the rows alternate.
      const QRect line(0, kHeaderHeight + static_cast<int>(i) * kRowHeight, width(), kRowHeight);
      if (i % 2 == 1) p.fillRect(line, QColor(255, 255, 255, 70));
      // Each cell is one line, clipped only at the widget's right edge, so a text is never
      // wrapped.
      const auto cell = [&](int x, const std::string& text, const QColor& colour) {
        p.setPen(colour);
        p.drawText(QRect(x, line.top(), width() - x, line.height()),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   QString::fromStdString(text));
      };
      const QColor ink(0, 0, 110);
      cell(kRankX, row.rank, QColor(128, 0, 0));
      if (row.highlighted) {
        const QString name = QString::fromStdString(row.name);
        // The width is measured with the same font the row is drawn in, so the teal box fits the
        // name: 3 pixels wider on each side and inset 3 pixels top and bottom.
        const int w = QFontMetrics(rowFont).horizontalAdvance(name);
        p.fillRect(QRect(kNameX - 3, line.top() + 3, w + 6, line.height() - 6),
                   QColor(0, 128, 128));
        cell(kNameX, row.name, Qt::white);
      } else {
        cell(kNameX, row.name, ink);
      }
      cell(row.firstX, row.first, ink);
      cell(kSecondX, row.second, ink);
      cell(kDateX, row.date, ink);
    }
    p.setPen(QColor(0, 64, 96));
    // The rectangle is shrunk by one pixel so that its right and bottom edges fall inside the
    // widget.
    p.drawRect(area.adjusted(0, 0, -1, -1));
  }

 private:
  QImage clouds_;
  HallListing listing_;
  QStringList headers_;
};

// Builds every child at an absolute position, shows the board from state_.boardNumber, and
// connects the signals last.
THallWindow::THallWindow(HallWindowState& state, HallWindowHooks hooks, QWidget* parent)
    : QDialog(parent), state_(state), hooks_(std::move(hooks)) {
  setObjectName(QStringLiteral("HallWindow"));
  setWindowTitle(Tr("Hall of Fame"));
  setFixedSize(kWindowWidth, kWindowHeight);
  setFont(PixelFont(QStringLiteral("Arial"), 12));

  list_ = new HallListView(this);
  list_->setObjectName(QStringLiteral("HallList"));
  list_->setGeometry(10, 10, 350, HallListView::kHeaderHeight + 10 * HallListView::kRowHeight);

  boards_ = new QComboBox(this);
  boards_->setObjectName(QStringLiteral("LayoutComboBox"));
  boards_->setGeometry(10, 322, 350, 28);
  for (const std::string& item : HallBoardItems(state_.layoutNames, hooks_.tr))
    boards_->addItem(QString::fromStdString(item));
  boards_->setMaxVisibleItems(16);

  auto* help = new QLabel(this);
  help->setObjectName(QStringLiteral("HelpText"));
  help->setGeometry(374, 8, 166, 168);
  help->setWordWrap(true);
  help->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  help->setFont(PixelFont(QStringLiteral("Arial"), 12));
  help->setText(
      Tr("Choose a layout from the combo box below. You will get the 10 best scores for this "
         "layout. Press \"Reset Scores\" to delete the High Scores for this specific layout. "
         "When you win a game, you can still change the Player Name in real time."));

  auto* group = new QGroupBox(Tr("Player Name"), this);
  group->setObjectName(QStringLiteral("PlayerNameGroup"));
  group->setGeometry(372, 184, 168, 62);
  name_ = new QLineEdit(group);
  name_->setObjectName(QStringLiteral("PlayerName"));
  name_->setGeometry(12, 24, 144, 26);
  // Eight characters, the width of an entry's name field.
  name_->setMaxLength(8);
  name_->setText(QString::fromStdString(state_.playerName));

  auto* reset = new QPushButton(Tr("Reset Scores"), this);
  reset->setObjectName(QStringLiteral("DeleteHighscores"));
  reset->setGeometry(372, 262, 168, 30);
  // Only OK is the default button, so Enter closes the window instead of resetting scores or
  // launching.
  reset->setAutoDefault(false);

  auto* launch = new QPushButton(QIcon(QStringLiteral(":/icons/new.png")), Tr("Launch"), this);
  launch->setObjectName(QStringLiteral("BitBtn2"));
  launch->setGeometry(372, 320, 80, 30);
  launch->setAutoDefault(false);

  auto* ok = new QPushButton(Tr("OK"), this);
  ok->setObjectName(QStringLiteral("BitBtn1"));
  ok->setGeometry(460, 320, 80, 30);
  ok->setDefault(true);

  // When the opening board has no item (ItemOfBoard gives a negative number), item 0 is used, so
  // the window shows the first item's board instead of an empty list.
  const int item = ItemOfBoard(state_.boardNumber, static_cast<int>(state_.layoutNames.size()));
  GenerateList(BoardOfItem(std::max(item, 0), static_cast<int>(state_.layoutNames.size())));

  // Connected after the initial texts so that opening the window changes nothing.
  connect(boards_, &QComboBox::currentIndexChanged, this, &THallWindow::LayoutComboBoxChange);
  connect(name_, &QLineEdit::textChanged, this, &THallWindow::PlayerNameChange);
  connect(reset, &QPushButton::clicked, this, &THallWindow::DeleteHighscoresClick);
  connect(launch, &QPushButton::clicked, this, &THallWindow::BitBtn2Click);
  // OK accepts, which is the Closed result; only Launch gives Launched.
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

QString THallWindow::Tr(const char* english) const {
  // Without a translation hook the English text is shown as it is.
  return QString::fromStdString(hooks_.tr ? hooks_.tr(english) : std::string(english));
}

void THallWindow::RebuildPanel() {
  if (hooks_.rebuildPanel) hooks_.rebuildPanel();
}

void THallWindow::GenerateList(int board) {
  const int layouts = static_cast<int>(state_.layoutNames.size());
  const int item = ItemOfBoard(board, layouts);
  // A board with no item in the combo box leaves the window unchanged, board_ included.
  if (item < 0) return;
  board_ = board;
  {
    // The blocker keeps setCurrentIndex from emitting currentIndexChanged, which would call
    // LayoutComboBoxChange and so GenerateList again.
    const QSignalBlocker quiet(boards_);
    boards_->setCurrentIndex(item);
  }
  // Only the entry just added is highlighted, and only on its own board: with enteredNow, newBoard
  // 5 and newRank 3, board 5 highlights rank 3 and any other board gets 0, meaning no highlight.
  const int highlight = state_.enteredNow && board == state_.newBoard ? state_.newRank : 0;
  // Ranks is called on the non-const table, so a board never read gets a column of ten empty
  // entries here.
  listing_ = vemori::GenerateList(state_.table.Ranks(board), board, highlight, hooks_.tr);
  // The two number headers come from the listing built for this board; the other three are fixed
  // texts.
  list_->SetListing(listing_,
                    {Tr("Rank"), Tr("Player Name"), QString::fromStdString(listing_.firstHeader),
                     QString::fromStdString(listing_.secondHeader), Tr("Date")});
}

void THallWindow::CentreOver(const QRect& area) {
  // Uses integer halves of the spare room: over an area at 0,0 of 800 × 600, the window goes to
  // 125, 120.
  move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
}

void THallWindow::LayoutComboBoxChange(int item) {
  const int board = BoardOfItem(item, static_cast<int>(state_.layoutNames.size()));
  // Items that map to no board (BoardOfItem not positive) are ignored.
  if (board > 0) GenerateList(board);
}

void THallWindow::PlayerNameChange(const QString& text) {
  const std::string typed = text.toStdString();
  // A picture-set word switches the alternative set whether or not a new entry exists, saves the
  // choice at once and rebuilds the panel.
  const PictureSetSwitch word = PictureSetWord(typed);
  if (word != PictureSetSwitch::None) {
    state_.alternativeSet = word == PictureSetSwitch::On;
    if (hooks_.saveAlternativeSet) hooks_.saveAlternativeSet(state_.alternativeSet);
    RebuildPanel();
  }
  // The rank check keeps Entry inside the ten ranks, since Entry indexes rank - 1 unchecked.
  const bool hasNewEntry = state_.enteredNow && state_.newRank >= 1 && state_.newRank <= kHallRanks;
  if (!hasNewEntry) {
    ChangePlayerName(typed, state_.playerName, nullptr);
    return;
  }
  HallEntry& entry = state_.table.Entry(state_.newBoard, state_.newRank);
  // The list is regenerated only when ChangePlayerName reports a change; it redraws board_, which
  // may differ from the board holding the entry.
  if (ChangePlayerName(typed, state_.playerName, &entry)) {
    GenerateList(board_);
    RebuildPanel();
  }
}

void THallWindow::DeleteHighscoresClick() {
  const QString caption = Tr("Please confirm");
  const QString question =
      Tr("Do you really want to remove the Hall of Fame entries for this layout ?");
  // The hook answers when it is set; otherwise a message box asks, with Cancel as its default
  // button, and only Ok confirms.
  const bool confirmed =
      hooks_.askOkCancel
          ? hooks_.askOkCancel(caption, question)
          : QMessageBox::question(this, caption, question, QMessageBox::Ok | QMessageBox::Cancel,
                                  QMessageBox::Cancel) == QMessageBox::Ok;
  if (confirmed) {
    // After the ranks are cleared, they are copied to every layout sharing this section, so those
    // layouts show the emptied list too.
    ResetRanks(state_.table.Ranks(board_));
    ShareRanks(state_.table, state_.layoutNames, board_);
    // The newest entry went with the list: a later name change must not bring it back.
    if (board_ == state_.newBoard) state_.newBoard = state_.newRank = 0;
  }
  // These lines run whether or not the reset was confirmed, so the panel and list are redrawn and
  // panelRebuild is set in both cases.
  RebuildPanel();
  GenerateList(board_);
  state_.panelRebuild = true;
}

void THallWindow::BitBtn2Click() {
  // The board is stored before done(), because ShowHallOfFame reads state.boardNumber after exec
  // returns Launched.
  state_.boardNumber = board_;
  done(Launched);
}

std::string SystemShortDate(const QDate& date) {
  const QLocale locale;  // the system's, unless the program chose another
  // The locale's order and separators, in two digits each ("d MMM yyyy" gives "24 12 99").
  QString format = locale.dateFormat(QLocale::ShortFormat);
  // A run of any length becomes two letters, so "d", "dd" and "yyyy" all give two-digit fields.
  format.replace(QRegularExpression(QStringLiteral("d+")), QStringLiteral("dd"));
  format.replace(QRegularExpression(QStringLiteral("M+")), QStringLiteral("MM"));
  format.replace(QRegularExpression(QStringLiteral("y+")), QStringLiteral("yy"));
  // Formats that spell the month out part the fields with blanks; the numbers read better
  // with the usual date separator.
  if (!format.contains(QRegularExpression(QStringLiteral("[^dMy ]"))))
    format.replace(QRegularExpression(QStringLiteral(" +")), QStringLiteral("/"));
  QString text = locale.toString(date, format);
  // Any result longer than the entry's 8 date characters falls back to day/month/year: the format
  // "d. M. yyyy" becomes "dd. MM. yy", its dots keep the blanks, and "24. 12. 99" has 10
  // characters, so "24/12/99" is returned.
  if (text.size() > 8) text = date.toString(QStringLiteral("dd/MM/yy"));
  return text.toStdString();
}

std::optional<int> ShowHallOfFame(QWidget* parent, const QRect& area, HallWindowState& state,
                                  const HallWindowHooks& hooks) {
  // The window lives on the stack for the modal loop; OK (Accepted) and the close box (Rejected)
  // both differ from Launched and give nullopt.
  THallWindow window(state, hooks, parent);
  window.CentreOver(area);
  if (window.exec() == THallWindow::Launched) return state.boardNumber;
  return std::nullopt;
}

}  // namespace vemori
