// The music device: plays one MIDI (".mid", through FluidSynth and a General MIDI soundfont) or
// MOD (".mod") piece at a time from a file, with stop, pause and resume. The window asks
// Finished() on its clock tick and starts the next piece or the same one again. A MIDI piece
// knows its length from its file, so its end is seen as soon as its last bar is over (the
// synthesizer itself would let the last notes ring for seconds before it stops); a piece played
// with `repeat` goes round inside the synthesizer without a gap, and Restart at its end only
// begins counting the next pass.
// There is one music stream in the mixer, so a program has one MusicPlayer.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

struct _Mix_Music;

namespace vemori {

class MusicPlayer {
 public:
  // `soundFont` is the soundfont for MIDI pieces. Empty: the one SDL_SOUNDFONTS names when that
  // is set, else the first installed of the usual General MIDI soundfonts.
  explicit MusicPlayer(std::filesystem::path soundFont = {});
  ~MusicPlayer();
  MusicPlayer(const MusicPlayer&) = delete;
  MusicPlayer& operator=(const MusicPlayer&) = delete;

  // Opens the audio device unless that was tried already; true when it is open.
  bool Open();

  // Stops the current piece and starts `file` from its beginning. False, with the reason in
  // error(), when there is no device or the file is missing, not a MIDI or MOD piece, damaged,
  // or plays for no time; then nothing plays. With `repeat` the piece goes round by itself.
  bool Play(const std::filesystem::path& file, bool repeat = false);
  // Starts the loaded piece again from its beginning (after it finished, or while it plays).
  bool Restart();
  // Whether the piece goes round by itself from the next Restart on.
  void SetRepeat(bool repeat) { repeat_ = repeat; }
  // Stops the piece; it stays loaded for Restart.
  void Stop();
  // Pausing keeps the position; Resume goes on from there.
  void Pause();
  void Resume();

  bool Paused() const;
  // True while the piece sounds or is paused: started, not stopped, not at its end.
  bool Playing() const;
  // True when the piece started last has played to its end (not when it was stopped).
  bool Finished() const;
  // How long one pass of a MIDI piece lasts, and how far the current pass has come, in seconds
  // (0 for MOD pieces, whose end the decoder reports).
  double Length() const { return length_; }
  double Position() const;

  bool available() const { return open_; }
  const std::string& error() const { return error_; }
  // The piece loaded last; empty when none.
  const std::filesystem::path& file() const { return file_; }

 private:
  void Unload();
  bool Fail(std::string why);
  bool HasSoundFont() const;

  std::filesystem::path soundFont_;
  std::filesystem::path file_;
  std::vector<unsigned char> bytes_;  // the piece's bytes, read by the decoder while it plays
  _Mix_Music* music_ = nullptr;
  bool started_ = false;  // Play or Restart started the piece and Stop did not end it
  bool repeat_ = false;   // wanted
  bool looping_ = false;  // the decoder was started to go round
  double length_ = 0;
  using Clock = std::chrono::steady_clock;
  Clock::time_point passStart_{};  // when the current pass began, moved on by pauses
  Clock::time_point pausedAt_{};
  bool paused_ = false;
  bool tried_ = false;
  bool open_ = false;
  std::string error_;
};

}  // namespace vemori
