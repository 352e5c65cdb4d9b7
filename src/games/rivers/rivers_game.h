// Rivers: pairs of one class are removed when a path with at most two turns joins them. Easy is
// one layer of 84 tiles, Hard two full layers of 72; a path stays in the layer of its tiles.
#pragma once

#include <functional>

#include "shell/game.h"

namespace vemori {

struct Board;
struct Random;
struct CellPos;

class RiversGame final : public Game {
 public:
  const GameInfo& Info() const override;
  void Start(Engine& e, int level) const override;
  void Click(Engine& e, MouseButton button, int x, int y) const override;
  void CountMoves(Engine& e) const override;
  void Back(Engine& e) const override;
  void Hint(Engine& e) const override;
  void Shuffle(Engine& e) const override;
  void Restart(Engine& e) const override;
  void WriteCounters(Engine& e) const override;
  bool Finished(const Engine& e) const override;
  std::vector<std::string> WriteSave(const Engine& e) const override;
  void ReadSave(Engine& e, const std::vector<std::string>& lines,
                const std::filesystem::path& file) const override;
};

// Deals a Rivers board of `boardNumber` (Easy or Hard) with the draws of the shared generator.
void DealRivers(Random& rng, Board& board, int boardNumber);

// Slides `tile` back along the positions of a found path, one lattice step at a time; `frame`
// runs after every step.
void SlideAlong(Engine& e, int tile, const std::vector<CellPos>& positions,
                const std::function<void()>& frame);

}  // namespace vemori
