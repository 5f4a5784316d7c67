#pragma once
// The testers' text console: commands registered by name with an argument range and a help text,
// a line typed and run, and the console's own output. It has a small form (a few lines and the
// command line) and a full one, and optionally a column of on-screen buttons, one per command.
// Drawing and input belong to the window's overlay (DebugConsoleOverlay); this component holds the
// state, so headless tests run commands exactly as a tester types them.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class DebugConsole : public Component {
  OSTRAK_OBJECT(DebugConsole)

 public:
  // The words typed after a command's name.
  class Arguments {
   public:
    explicit Arguments(std::vector<std::string> values) : values_(std::move(values)) {}
    size_t size() const { return values_.size(); }
    const std::string& String(size_t index) const { return values_.at(index); }
    // A word that is not a number reads as 0.
    int Int(size_t index) const;
    float Float(size_t index) const;

   private:
    std::vector<std::string> values_;
  };

  using Handler = std::function<void(const Arguments&)>;

  struct Command {
    std::string name;
    Handler handler;
    int minArguments = 0;
    int maxArguments = 0;
    std::string help;
  };

  enum class Form { CLOSED, SMALL, FULL };

  // Show one on-screen button per command, and stack them along the right edge.
  bool showGUIButtons = false;
  bool rightAlignButtons = false;

  // A second registration under the same name replaces the first.
  void RegisterCommand(const std::string& name, Handler handler, int minArguments, int maxArguments,
                       const std::string& help);
  // Runs a typed line: the first word names the command, the rest are its arguments. The line is
  // echoed; an unknown command or an argument count outside the command's range is answered with
  // an error line and runs nothing. Returns whether the command ran.
  bool Execute(const std::string& line);
  // Writes a line of output.
  void Log(const std::string& line);
  // Every line ever written, including those scrolled away or cleared: the output view follows it.
  size_t linesWritten() const { return linesWritten_; }

  // In a window run the console draws itself over the game (DebugConsoleOverlay).
  void Awake() override;

  void Open(Form form);
  void Close() { form_ = Form::CLOSED; }
  Form form() const { return form_; }

  // In registration order.
  const std::vector<Command>& commands() const { return commands_; }
  const std::vector<std::string>& lines() const { return lines_; }

  // Lines kept for the output view; older ones scroll away.
  static constexpr size_t MAX_LINES = 200;

 private:
  void RegisterBuiltins();
  const Command* Find(const std::string& name) const;

  std::vector<Command> commands_;
  std::vector<std::string> lines_;
  Form form_ = Form::CLOSED;
  size_t linesWritten_ = 0;
};

}  // namespace engine
