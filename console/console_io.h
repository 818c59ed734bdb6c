#pragma once
// The console's three channels: answers in, the screen and the output file.

#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "answers.h"

namespace talvek_console {

/// Blank lines ahead of a text: the leading slashes of a line layout.
std::string blank_lines(int count);

class Console {
 public:
  Console(Answers& answers, std::ostream& screen, std::ostream& file)
      : answers_(answers), screen_(screen), file_(file) {}

  void screen_line(std::string_view text);  ///< the line to the screen
  void file_line(std::string_view text);    ///< the line to the output file
  void both_lines(std::string_view text);   ///< screen first, then file
  /// A prompt that leaves the cursor behind its last character.
  void prompt_on_line(std::string_view text);

  /// Where the cursor waits for the answer to a prompt.
  enum class Cursor { on_line, next_line };
  int ask_whole(std::string_view prompt, Cursor cursor);
  int read_whole() { return answers_.whole_number(); }
  float ask_real(std::string_view prompt, Cursor cursor);
  /// Asks again, after the refusal line, until the answer is accepted.
  float ask_real_until(std::string_view prompt, Cursor cursor,
                       const std::function<bool(float)>& accept, std::string_view refusal);
  std::ostream& file() { return file_; }

 private:
  void prompt(std::string_view text, Cursor cursor);
  Answers& answers_;
  std::ostream& screen_;
  std::ostream& file_;
};

}  // namespace talvek_console
