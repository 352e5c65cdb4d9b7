// A Host for engine tests: records what the engine asks of the window and answers questions and
// dialogs from queues; time comes from a hand-set clock.
#pragma once

#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "scores/hall_of_fame.h"
#include "shell/engine.h"

namespace vemori::test {

class RecordingHost : public Host {
 public:
  void ComposeAll() override { ++fullRedraws; }
  void ComposeAroundTile(int tile, bool) override { redrawnTiles.push_back(tile); }
  void ShowBackground() override { ++fonds; }
  void PlaceBoard() override {}
  void ShowHallPanel() override { ++panels; }
  void ShowFrame() override { ++frames; }
  void ModeChanged() override { ++modeChanges; }
  void StatusChanged() override {}
  void PlaySound(Sound s) override { sounds.push_back(s); }
  void Message(const std::string& text) override { messages.push_back(text); }
  void ErrorMessage(const std::string& text) override { errors.push_back(text); }
  bool AskYesNo(const std::string&, const std::string& text) override { return Answer(text); }
  bool AskOkCancel(const std::string&, const std::string& text) override { return Answer(text); }
  std::optional<std::string> OpenFileDialog(const std::string&, const std::string&,
                                            const std::string&) override {
    return NextFile();
  }
  std::optional<std::string> SaveFileDialog(const std::string&, const std::string&,
                                            const std::string&) override {
    return NextFile();
  }
  void ShowGameOver(const GameOverOutcome& outcome) override { gameOvers.push_back(outcome); }
  std::optional<int> ShowHallOfFame(bool enteredNow) override {
    hallWindows.push_back(enteredNow);
    return launch;
  }
  std::string ShortDate() override { return "24/12/99"; }
  std::int64_t TickMs() override { return now; }
  TimeOfDay UtcTimeOfDay() override { return timeOfDay; }

  std::int64_t now = 1'000'000;
  TimeOfDay timeOfDay{12, 34, 56, 789};
  std::deque<bool> answers;                       // Yes/OK = true
  std::deque<std::optional<std::string>> files;  // dialog results
  std::vector<std::string> questions;
  std::vector<Sound> sounds;
  std::vector<std::string> messages, errors;
  std::vector<int> redrawnTiles;
  std::vector<GameOverOutcome> gameOvers;
  std::vector<bool> hallWindows;
  std::optional<int> launch;  // the Hall of Fame window's "Launch"
  int fullRedraws = 0, fonds = 0, panels = 0, frames = 0, modeChanges = 0;

 private:
  bool Answer(const std::string& text) {
    questions.push_back(text);
    if (answers.empty()) return false;
    const bool a = answers.front();
    answers.pop_front();
    return a;
  }
  std::optional<std::string> NextFile() {
    if (files.empty()) return std::nullopt;
    auto f = files.front();
    files.pop_front();
    return f;
  }
};

// A temporary program folder, removed again at the end of the test.
class TempFolder {
 public:
  TempFolder() {
    char tmpl[] = "/tmp/vemori-test-XXXXXX";
    path_ = mkdtemp(tmpl);
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }
  void Write(const std::string& relative, const std::string& bytes) const {
    const auto p = path_ / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
  }

 private:
  std::filesystem::path path_;
};

// Builds a layout mask from rows of text, one block per layer: "#" marks a tile's top-left cell.
// Row r and column c of a block stand for cell (c + 1, r + 1, layer).
inline LayoutMask MaskFromPicture(const std::vector<std::vector<std::string>>& layers) {
  LayoutMask mask;
  for (std::size_t l = 0; l < layers.size(); ++l)
    for (std::size_t r = 0; r < layers[l].size(); ++r)
      for (std::size_t c = 0; c < layers[l][r].size(); ++c)
        if (layers[l][r][c] == '#')
          mask.bits[LayoutMask::Index(static_cast<int>(l) + 1, static_cast<int>(r),
                                      static_cast<int>(c))] = 1;
  return mask;
}

}  // namespace vemori::test
