/*
 * Splits a typed line on whitespace, looks its first word up in the command list, checks the
 * argument count and calls the handler with the remaining words. Echo, errors and handler output
 * go through Log, which keeps a bounded list of lines and a running total. An empty command list
 * means the built-in commands are not in yet, so both RegisterCommand and Execute add them before
 * touching the list.
 */
#include "engine/debug/DebugConsole.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "engine/core/TypeRegistration.h"
#include "engine/debug/DebugConsoleOverlay.h"

namespace engine {

OSTRAK_REGISTER(DebugConsole, "DebugConsole") {
  type.Base<Component>();
  type.Field("showGUIButtons", &DebugConsole::showGUIButtons);
  type.Field("rightAlignButtons", &DebugConsole::rightAlignButtons);
}

namespace {

// The whole word must be a number that fits T, or the result is zero: "12" reads as 12, while
// "12abc", an empty word and an int too large all read as 0.
template <class T>
T ParseNumber(const std::string& word) {
  T value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  return error == std::errc() && end == word.data() + word.size() ? value : T{};
}

std::vector<std::string> SplitWords(const std::string& line) {
  std::istringstream stream(line);
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

}  // namespace

// An index past the last word throws from String, so handlers check size() before reading an
// optional argument.
int DebugConsole::Arguments::Int(size_t index) const { return ParseNumber<int>(String(index)); }
float DebugConsole::Arguments::Float(size_t index) const { return ParseNumber<float>(String(index)); }

void DebugConsole::RegisterCommand(const std::string& name, Handler handler, int minArguments, int maxArguments,
                                   const std::string& help) {
  // The built-ins go in first, so help can list them first and a caller's own "help" replaces the
  // built-in in place.
  if (commands_.empty()) RegisterBuiltins();
  Command command{name, std::move(handler), minArguments, maxArguments, help};
  const auto existing =
      std::find_if(commands_.begin(), commands_.end(), [&](const Command& c) { return c.name == name; });
  if (existing != commands_.end())
    *existing = std::move(command);
  else
    commands_.push_back(std::move(command));
}

// The pointer is good only until the command list next changes.
const DebugConsole::Command* DebugConsole::Find(const std::string& name) const {
  const auto found = std::find_if(commands_.begin(), commands_.end(), [&](const Command& c) { return c.name == name; });
  return found == commands_.end() ? nullptr : &*found;
}

bool DebugConsole::Execute(const std::string& line) {
  std::vector<std::string> words = SplitWords(line);
  if (words.empty()) return false;
  Log("> " + line);
  if (commands_.empty()) RegisterBuiltins();
  const Command* command = Find(words.front());
  if (!command) {
    Log("Unknown command: " + words.front() + " (type help)");
    return false;
  }
  // With the name gone, index 0 is the first argument: "give gold 5" reaches the handler as "gold"
  // and "5".
  words.erase(words.begin());
  const int count = static_cast<int>(words.size());
  if (count < command->minArguments || count > command->maxArguments) {
    Log(command->name + " takes " + std::to_string(command->minArguments) + " to " +
        std::to_string(command->maxArguments) + " arguments, not " + std::to_string(count));
    return false;
  }
  // Copied: a handler may register commands and so move the list under us.
  const Handler handler = command->handler;
  handler(Arguments(std::move(words)));
  return true;
}

void DebugConsole::Log(const std::string& line) {
  lines_.push_back(line);
  ++linesWritten_;
  if (lines_.size() > MAX_LINES)
    lines_.erase(lines_.begin(), lines_.begin() + static_cast<long>(lines_.size() - MAX_LINES));
}

void DebugConsole::Awake() { DebugConsoleOverlay::Attach(*this); }

void DebugConsole::Open(Form form) { form_ = form; }

void DebugConsole::RegisterBuiltins() {
  commands_.push_back({"help",
                       [this](const Arguments&) {
                         for (const Command& command : commands_) Log(command.name + ": " + command.help);
                       },
                       0, 0, "List the commands"});
  // Execute has already echoed the line, so the echo is cleared too. linesWritten_ keeps its
  // count.
  commands_.push_back({"clear", [this](const Arguments&) { lines_.clear(); }, 0, 0, "Clear the output"});
}

}  // namespace engine
