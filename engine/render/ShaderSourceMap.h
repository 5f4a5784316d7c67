#pragma once
// The text of one shader stage as it is handed to the driver, put together from pieces (the
// engine's prelude, a shader's own files), remembering which lines came from which file. Turns
// the driver's info log, whose locations count lines of the whole text, into messages that name
// the file and its line: "Resources/Stencil/Shaders/Paint.frag:7: error: syntax error ...".
// Understands the usual log forms: "0:7(12): error", "0(7) : error", "ERROR: 0:7: ...".
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ShaderSourceMap {
 public:
  // Adds a piece on lines of its own (a missing final newline is supplied).
  void Append(std::string_view origin, std::string_view text);
  const std::string& text() const { return text_; }

  // Where a line of the whole text (from 1) came from; false past the end.
  bool Locate(int line, std::string& origin, int& originLine) const;
  // The log with each located message rewritten as "<origin>:<line>: <message>".
  std::string Describe(std::string_view infoLog) const;

 private:
  struct Piece {
    std::string origin;
    int firstLine;  // of the whole text, from 1
    int lines;
  };
  std::string text_;
  std::vector<Piece> pieces_;
  int lines_ = 0;
};

}  // namespace engine
