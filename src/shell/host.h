// The port through which the engine reaches the window: drawing, sounds, texts, questions, file
// dialogs and time. The main window implements it; tests implement it with a recorder.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vemori {

struct GameOverOutcome;

enum class Sound { Select, Done, NoWay };

struct TimeOfDay {
  int hour = 0, minute = 0, second = 0, millisecond = 0;
};

class Host {
 public:
  virtual ~Host() = default;

  // Drawing. The engine decides whether anything is drawn at all (pause, game over); these
  // compose the board into the off-screen buffer and copy the result to the window.
  virtual void ComposeAll() = 0;
  // Recomposes the area around one tile; `hover` asks for the smaller area of hover changes.
  virtual void ComposeAroundTile(int tile, bool hover) = 0;
  // Shows the bare background over the playing area.
  virtual void ShowBackground() = 0;
  // Places the board in the playing area (the board origin of the geometry).
  virtual void PlaceBoard() = 0;
  // Redraws the Hall of Fame side panel.
  virtual void ShowHallPanel() = 0;
  // Paints what is pending now and lets waiting window events run (animation frames, long work).
  virtual void ShowFrame() = 0;
  // The screen mode or the command states changed: update panels, enabled controls and timers.
  virtual void ModeChanged() = 0;
  // The status line's message or counters changed.
  virtual void StatusChanged() = 0;

  virtual void PlaySound(Sound s) = 0;

  // Messages and questions; texts are already translated.
  virtual void Message(const std::string& text) = 0;
  virtual void ErrorMessage(const std::string& text) = 0;
  virtual bool AskYesNo(const std::string& caption, const std::string& text) = 0;
  virtual bool AskOkCancel(const std::string& caption, const std::string& text) = 0;

  // File dialogs; `filter` is "Description (*.ext)|*.ext". Empty result: cancelled.
  virtual std::optional<std::string> OpenFileDialog(const std::string& title,
                                                    const std::string& filter,
                                                    const std::string& folder) = 0;
  virtual std::optional<std::string> SaveFileDialog(const std::string& title,
                                                    const std::string& filter,
                                                    const std::string& folder) = 0;

  // The end of a game: the "Board finished !" dialog, then (after an entry) the Hall of Fame
  // window, which returns the board to start when the player chose "Launch".
  virtual void ShowGameOver(const GameOverOutcome& outcome) = 0;
  virtual std::optional<int> ShowHallOfFame(bool enteredNow) = 0;
  // The system's short date, for Hall of Fame entries.
  virtual std::string ShortDate() = 0;

  // Milliseconds since the system started, and the UTC time of day.
  virtual std::int64_t TickMs() = 0;
  virtual TimeOfDay UtcTimeOfDay() = 0;
};

}  // namespace vemori
