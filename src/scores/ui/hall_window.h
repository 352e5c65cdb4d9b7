// The Hall of Fame window: the ten best results of any board on the clouds picture, the board
// list, the player name edited live, "Reset Scores", "Launch" and "OK".
#pragma once

#include <QDate>
#include <QDialog>
#include <QImage>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "scores/hall_of_fame.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace vemori {

// What the window reads and changes; the references point into the engine.
struct HallWindowState {
  HallTable& table;
  const std::vector<std::string>& layoutNames;  // Layout-menu order
  int& boardNumber;                             // shown at opening; the chosen board after "Launch"
  std::string& playerName;                      // CurrentPlayer1
  bool& alternativeSet;                         // Hentai
  bool& panelRebuild;  // set after "Reset Scores": the next redraw rebuilds the panel
  int& newBoard;       // the newest entry: its board and rank (0 none)
  int& newRank;
  bool enteredNow = false;  // opened right after that entry was added
};

struct HallWindowHooks {
  TranslateFn tr;
  std::function<void()> rebuildPanel;            // rebuilds and shows the side panel
  std::function<void(bool)> saveAlternativeSet;  // writes "Hentai" to the preferences at once
  // The OK/Cancel question; a message box when not set.
  std::function<bool(const QString& caption, const QString& text)> askOkCancel;
};

class HallListView;

class THallWindow : public QDialog {
  Q_OBJECT
 public:
  // The dialog's results besides Rejected.
  enum Result { Closed = QDialog::Accepted, Launched = 2 };

  THallWindow(HallWindowState& state, HallWindowHooks hooks, QWidget* parent = nullptr);

  // Selects the board in the list and shows its ten rows.
  void GenerateList(int board);
  // Centres the window over a rectangle of the screen (the playing area).
  void CentreOver(const QRect& area);

  int chosenBoard() const { return board_; }
  const HallListing& listing() const { return listing_; }

 private:
  void LayoutComboBoxChange(int item);
  void PlayerNameChange(const QString& text);
  void DeleteHighscoresClick();
  void BitBtn2Click();
  void RebuildPanel();
  QString Tr(const char* english) const;

  HallWindowState& state_;
  HallWindowHooks hooks_;
  int board_ = 0;
  HallListing listing_;
  HallListView* list_ = nullptr;
  QComboBox* boards_ = nullptr;
  QLineEdit* name_ = nullptr;
};

// The date of a new entry: the system's short date with a two-digit year, so that it fits the
// entry's 8 characters in any order of day, month and year.
std::string SystemShortDate(const QDate& date = QDate::currentDate());

// Shows the window modally. Returns the board to start when it was left with "Launch" (it is
// also written to `state.boardNumber`), nothing when it was closed.
std::optional<int> ShowHallOfFame(QWidget* parent, const QRect& area, HallWindowState& state,
                                  const HallWindowHooks& hooks);

}  // namespace vemori
