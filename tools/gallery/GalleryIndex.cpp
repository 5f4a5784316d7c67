/*
 * Builds the gallery page as one string: a fixed head with its styles, a line with the level count
 * and the sheet link, then a section per level. Names and paths pass through Escaped exactly once
 * on their way into the markup.
 */
#include "tools/gallery/GalleryIndex.h"

namespace Gallery {
namespace {

std::string Escaped(const std::string& text) {
  std::string out;
  // Reads the original one character at a time, so the ampersands of the entities it writes are
  // not escaped again. Both kinds of quote are covered because results also stand inside
  // attributes.
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string Image(const std::filesystem::path& file, const std::string& alt) {
  // generic_string gives forward slashes on Windows too, as links need. The same path serves as
  // link and image source, so a click opens the frame at full size.
  const std::string href = Escaped(file.generic_string());
  return "<a href=\"" + href + "\"><img src=\"" + href + "\" alt=\"" + Escaped(alt) + "\" loading=\"lazy\"></a>";
}

}  // namespace

std::string GalleryIndexHtml(const std::vector<GalleryLevel>& levels, const std::string& sheetHref) {
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Ostrak Puzzles: level "
      "gallery</title>\n<style>\n"
      "body { font-family: sans-serif; background: #262a34; color: #f0f0ec; margin: 24px; }\n"
      "a { color: #9cc8ff; }\n"
      ".levels { display: flex; flex-wrap: wrap; gap: 16px; }\n"
      ".level { background: #383d4a; padding: 12px; }\n"
      ".level h2 { font-size: 16px; margin: 0 0 8px; }\n"
      ".level img { width: 180px; margin-right: 8px; }\n"
      "</style>\n</head>\n<body>\n<h1>Level gallery</h1>\n<p>" +
      std::to_string(levels.size()) +
      " levels, each with its first frame and its last frame before the result. <a href=\"" + Escaped(sheetHref) +
      "\">The contact sheet</a>.</p>\n<div class=\"levels\">\n";
  for (const GalleryLevel& level : levels) {
    // Serves as both anchor and heading. Image is given the raw name below, because it escapes its
    // text itself.
    const std::string id = Escaped(level.name);
    html += "<section class=\"level\" id=\"" + id + "\">\n<h2>" + id + "</h2>\n" +
            Image(level.firstFrame, level.name + ", first frame") +
            Image(level.lastFrame, level.name + ", last frame") + "\n</section>\n";
  }
  html += "</div>\n</body>\n</html>\n";
  return html;
}

}  // namespace Gallery
