// A host that draws, plays and asks nothing: the engine alone, for timing.
#pragma once

#include "shell/host.h"

namespace vemori {

// Every override does nothing or answers with an empty or negative value, so engine code that asks
// the host anything runs on without waiting.
class NullHost : public Host {
 public:
  void ComposeAll() override {}
  void ComposeAroundTile(int, bool) override {}
  void ShowBackground() override {}
  void PlaceBoard() override {}
  void ShowHallPanel() override {}
  void ShowFrame() override {}
  void ModeChanged() override {}
  void StatusChanged() override {}
  void PlaySound(Sound) override {}
  void Message(const std::string&) override {}
  void ErrorMessage(const std::string&) override {}
  // Both questions answer false, so the engine takes the no or cancel branch of any prompt.
  bool AskYesNo(const std::string&, const std::string&) override { return false; }
  bool AskOkCancel(const std::string&, const std::string&) override { return false; }
  std::optional<std::string> OpenFileDialog(const std::string&, const std::string&,
                                            const std::string&) override {
    // An empty optional, as if the dialog were cancelled.
    return {};
  }
  std::optional<std::string> SaveFileDialog(const std::string&, const std::string&,
                                            const std::string&) override {
    return {};
  }
  void ShowGameOver(const GameOverOutcome&) override {}
  std::optional<int> ShowHallOfFame(bool) override { return {}; }
  std::string ShortDate() override { return {}; }
  // Returns 0 on every call, so time read through the host never advances.
  std::int64_t TickMs() override { return 0; }
  TimeOfDay UtcTimeOfDay() override { return {}; }
};

}  // namespace vemori
