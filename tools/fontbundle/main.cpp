// ostrak-fontbundle: packs fonts and their materials into one resource bundle of the packaged
// folder, as a recipe lists them.
//
//   ostrak-fontbundle RECIPE OUTPUT [SOURCE=FILE ...]
//
// The recipe: {"assets": [{"name": "CJKFont", "type": "Font", "source": "cjk", "material":
// "CJKFont_Regular"}, {"name": "CJKFont_Regular", "type": "Material", "document": {...}}]}. A font's
// bytes come from the file its source is given on the command line; any other asset is written as
// its JSON document. Names are stored in lower case, as the game looks them up.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "sdk/ResourceBundleFile.h"
#include "tools/common/GeneratedFile.h"

namespace {

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::vector<ResourceBundleEntry> ReadRecipe(const std::filesystem::path& recipeFile,
                                            const std::map<std::string, std::filesystem::path>& sources) {
  const auto recipe = nlohmann::json::parse(ReadFile(recipeFile));
  std::vector<ResourceBundleEntry> entries;
  for (const auto& asset : recipe.at("assets")) {
    ResourceBundleEntry entry;
    entry.name = Lower(asset.at("name").get<std::string>());
    entry.type = asset.at("type").get<std::string>();
    if (entry.type == "Font") {
      const std::string source = asset.at("source").get<std::string>();
      const auto file = sources.find(source);
      if (file == sources.end()) throw std::runtime_error("no file given for the source \"" + source + "\"");
      entry.data = ReadFile(file->second);
      entry.material = Lower(asset.value("material", std::string()));
    } else {
      const auto& document = asset.at("document");
      if (document.value("type", std::string()) != entry.type)
        throw std::runtime_error(entry.name + ": the document is not of the type " + entry.type);
      entry.data = document.dump();
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: ostrak-fontbundle RECIPE OUTPUT [SOURCE=FILE ...]\n");
    return 2;
  }
  std::map<std::string, std::filesystem::path> sources;
  for (int i = 3; i < argc; ++i) {
    const std::string argument = argv[i];
    const size_t equals = argument.find('=');
    if (equals == std::string::npos || equals == 0) {
      std::fprintf(stderr, "ostrak-fontbundle: expected SOURCE=FILE, got %s\n", argv[i]);
      return 2;
    }
    sources[argument.substr(0, equals)] = argument.substr(equals + 1);
  }
  const std::filesystem::path output = argv[2];
  try {
    const std::string bytes = ResourceBundleFile::Write(ReadRecipe(argv[1], sources));
    ToolCommon::WriteFileAtomically(output, bytes);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "ostrak-fontbundle: %s\n", error.what());
    return 1;
  }
  return 0;
}
