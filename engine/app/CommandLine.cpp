/*
 * Turns the argument list into a CommandLine by way of one table of flags. Each table row holds
 * the flag's name, its value placeholder, its help text and a function that stores the value, and
 * both Parse and HelpText walk that table, so a new flag needs a row there and a field to fill.
 * Parse stops at the first bad argument and checks the rules between flags once all are read. It
 * prints nothing, so showing the help is up to the caller.
 */
#include "engine/app/CommandLine.h"

#include <charconv>
#include <functional>
#include <map>

namespace engine {
namespace {

struct FlagSpec {
  const char* name;
  // Does double duty: Parse takes a following argument only when this is set, and the help shows
  // it as the placeholder.
  const char* value;  // nullptr for switches
  const char* help;
  // Returns false to refuse the value, which Parse turns into an error. Switches are called with
  // an empty string.
  std::function<bool(CommandLine&, const std::string&)> apply;
};

// Accepts the text only when the number uses up all of it: "12" passes, while "12x" stops before
// the end and is refused, as are an empty text and one too large for T. An unsigned T also refuses
// "-5".
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

const std::vector<FlagSpec>& Flags() {
  // Built once and never changed, so pointers to its rows stay valid. The row order is the order
  // of the help.
  static const std::vector<FlagSpec> flags = {
      {"--headless", nullptr, "no window, null renderer and audio, fixed frame time of 1/60 s, as fast as possible",
       [](CommandLine& c, const std::string&) { return c.headless = true; }},
      {"--frames", "N", "stop after N frames",
       [](CommandLine& c, const std::string& v) {
         uint64_t n;
         // The comma expression stores n and yields true; it is reached only after a successful
         // parse, so an unset n is never read.
         return ParseNumber(v, n) && (c.frames = n, true);
       }},
      {"--seconds", "S", "stop after S seconds of game time",
       [](CommandLine& c, const std::string& v) {
         double s;
         // The comparison refuses negative numbers and also NaN, which from_chars can read from
         // text.
         return ParseNumber(v, s) && s >= 0 && (c.seconds = s, true);
       }},
      {"--data-dir", "DIR", "persistent data folder (default: the game's XDG data folder)",
       [](CommandLine& c, const std::string& v) {
         // Stored before the check, which does no harm: on false, Parse drops the whole result.
         c.dataDir = v;
         return !v.empty();
       }},
      {"--assets", "DIR", "the complete assets root (default: the assets folder beside the executable)",
       [](CommandLine& c, const std::string& v) {
         c.assetsDir = v;
         return !v.empty();
       }},
      {"--game-info", "FILE", "JSON file whose members replace the GameInfo settings (backend, token, build)",
       [](CommandLine& c, const std::string& v) {
         c.gameInfoFile = v;
         return !v.empty();
       }},
      {"--offline", nullptr, "reachability reports no connection",
       [](CommandLine& c, const std::string&) { return c.offline = true; }},
      {"--seed", "N", "randomness seed",
       [](CommandLine& c, const std::string& v) {
         uint64_t n;
         return ParseNumber(v, n) && (c.seed = n, true);
       }},
      {"--level", "NAME", "start at that level scene instead of the configured sequence",
       [](CommandLine& c, const std::string& v) {
         c.level = v;
         return !v.empty();
       }},
      {"--autoplay", nullptr, "play each level's shipped solution and drive the views as a player would",
       [](CommandLine& c, const std::string&) { return c.autoplay = true; }},
      {"--input-script", "FILE", "scripted touches by frame, or a recorded session to replay",
       [](CommandLine& c, const std::string& v) {
         c.inputScript = v;
         return !v.empty();
       }},
      {"--record", "FILE", "record the session (its seed, the levels begun, every touch by frame) as an input script",
       [](CommandLine& c, const std::string& v) {
         c.recordFile = v;
         return !v.empty();
       }},
      {"--report", "FILE", "write JSON lines: one per finished level and one at the end of boot",
       [](CommandLine& c, const std::string& v) {
         c.reportFile = v;
         return !v.empty();
       }},
      {"--frame-log", "FILE",
       "write one CSV line per frame: its duration and its parts (update, physics, render, loading)",
       [](CommandLine& c, const std::string& v) {
         c.frameLogFile = v;
         return !v.empty();
       }},
      {"--screenshot", "FILE", "write a PNG of the frame given by --at-frame (window mode)",
       [](CommandLine& c, const std::string& v) {
         c.screenshotFile = v;
         return !v.empty();
       }},
      {"--at-frame", "N", "the frame --screenshot captures",
       [](CommandLine& c, const std::string& v) {
         uint64_t n;
         return ParseNumber(v, n) && (c.screenshotFrame = n, true);
       }},
      {"--level-shots", "DIR", "write <level>_first.png and <level>_last.png of every level played (window mode)",
       [](CommandLine& c, const std::string& v) { return !(c.levelShotsDir = v).empty(); }},
      {"--help", nullptr, "list the flags and exit", [](CommandLine& c, const std::string&) { return c.help = true; }},
  };
  return flags;
}

}  // namespace

Expected<CommandLine> CommandLine::Parse(int argc, const char* const* argv) {
  using Result = Expected<CommandLine>;
  CommandLine parsed;
  // Starts at 1 because argv[0] is the program's name.
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const FlagSpec* flag = nullptr;
    // Names must match in full, so "--seed=5" is unknown; the value has to be the next argument.
    for (const FlagSpec& f : Flags())
      if (arg == f.name) flag = &f;
    if (!flag) return Result::Fail("unknown flag " + arg + " (see --help)");
    std::string value;
    if (flag->value) {
      if (i + 1 >= argc) return Result::Fail(arg + " needs a value " + flag->value);
      // Steps i past the value so the loop does not read it as a flag. The value is taken as it
      // stands, even with leading dashes: in "--seed -5" the "-5" reaches the number parser and is
      // refused there.
      value = argv[++i];
    }
    // A value flag given twice keeps its last value, since each call overwrites the field.
    if (!flag->apply(parsed, value)) return Result::Fail("bad value for " + arg + ": \"" + value + "\"");
  }
  // These checks wait until the loop is over, so the flags may come in any order.
  if (!parsed.screenshotFile.empty() && !parsed.screenshotFrame) return Result::Fail("--screenshot needs --at-frame N");
  if (!parsed.levelShotsDir.empty() && parsed.headless)
    return Result::Fail("--level-shots needs a window, not --headless");
  return Result::Ok(std::move(parsed));
}

std::string CommandLine::HelpText() {
  std::string text = "Usage: ostrak-puzzles [flags]\n\nFlags:\n";
  for (const FlagSpec& f : Flags()) {
    std::string left = std::string("  ") + f.name + (f.value ? std::string(" ") + f.value : "");
    // Pads the left column to 24 characters, with at least two spaces before the help text: "
    // --input-script FILE" has 21 and gets three spaces, while an entry of 30 would grow to 32 and
    // push its own help text to the right.
    left.resize(std::max<size_t>(left.size() + 2, 24), ' ');
    text += left + f.help + "\n";
  }
  return text;
}

}  // namespace engine
