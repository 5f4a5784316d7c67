/*
 * Turns the JSON text of a shader asset into a ShaderInfo, checking it strictly on the way. A
 * loader registered at start-up reads the file and passes its text to Parse, which hands the
 * parsed document to a ShaderReader. The reader checks member names first, then draw state, GLSL
 * files, keywords and properties, and the first fault ends the read with an AssetError. GLSL text
 * comes in through a reader function passed by the caller, so Parse itself isn't tied to the disk.
 */
#include "engine/render/ShaderAsset.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/TypeRegistration.h"
#include "engine/render/BuiltinTextures.h"

namespace engine {
namespace {

// Holds references to the path and the reader function it was given, so it must not outlive them.
// Parse uses it as a temporary within one statement.
class ShaderReader {
 public:
  ShaderReader(const std::string& assetPath, const ShaderAsset::FileReader& readFile)
      : assetPath_(assetPath), readFile_(readFile) {
    // The folder keeps its final slash so that file names can be appended directly:
    // "Shaders/Paint.shader" gives "Shaders/". A path without a slash gives an empty folder.
    const std::size_t slash = assetPath.rfind('/');
    folder_ = slash == std::string::npos ? "" : assetPath.substr(0, slash + 1);
  }

  // Builds "<asset path>: <where>: <fault>", leaving out the middle part when where is empty. It
  // never returns, which is why callers go on to use a value right after a failed check without an
  // else branch.
  [[noreturn]] void Fail(const std::string& where, const std::string& fault) const {
    throw AssetError(assetPath_ + ": " + (where.empty() ? "" : where + ": ") + fault);
  }

  ShaderInfo Read(const Json& document) const {
    if (!document.is_object()) Fail("", "expected an object");
    static constexpr std::string_view kMembers[] = {"renderQueue", "blend",  "cull",     "zWrite",     "zTest",
                                                    "lit",         "vertex", "fragment", "properties", "keywords"};
    // Unknown members are refused because a misspelt optional one, such as "zwrite", would
    // otherwise just take its default. A new member must be added to kMembers as well as read
    // below.
    for (const auto& [name, value] : document.items())
      if (std::find(std::begin(kMembers), std::end(kMembers), name) == std::end(kMembers))
        Fail("", "unknown member \"" + name + "\"");
    ShaderInfo info;
    // The asset path serves as the shader's name, the same string by which Shader::Resolve is
    // asked for it.
    info.name = assetPath_;
    info.renderQueue = Integer(document, "renderQueue", Shader::kGeometryQueue, 0, 5000);
    info.blend = Choice(document, "blend",
                        {{"Opaque", BlendMode::Opaque}, {"Alpha", BlendMode::Alpha}, {"Additive", BlendMode::Additive}},
                        BlendMode::Opaque);
    info.cull = Choice(document, "cull", {{"Back", CullMode::Back}, {"Off", CullMode::Off}}, CullMode::Back);
    info.zWrite = Flag(document, "zWrite", true);
    info.zTest = Flag(document, "zTest", true);
    info.lit = Flag(document, "lit", false);
    // The document is const, and indexing a const Json object with an absent key is undefined
    // behaviour, so contains must come first here and for "fragment". An absent "vertex" leaves
    // the list empty, while "fragment" is required.
    if (document.contains("vertex")) info.vertexSources = Files(document["vertex"], "vertex");
    if (!document.contains("fragment")) Fail("", "missing \"fragment\"");
    info.fragmentSources = Files(document["fragment"], "fragment");
    if (auto keywords = document.find("keywords"); keywords != document.end()) {
      if (!keywords->is_array()) Fail("keywords", "expected a list of names");
      for (std::size_t i = 0; i < keywords->size(); ++i)
        info.keywords.push_back(Identifier((*keywords)[i], "keywords[" + std::to_string(i) + "]"));
    }
    if (auto properties = document.find("properties"); properties != document.end()) {
      if (!properties->is_array()) Fail("properties", "expected a list of properties");
      for (std::size_t i = 0; i < properties->size(); ++i) {
        ShaderProperty property = Property((*properties)[i], "properties[" + std::to_string(i) + "]");
        // Looks only among the properties accepted so far, so the error points at the second
        // declaration. The check has to run before the push_back, or each property would find
        // itself.
        if (info.FindProperty(property.name))
          Fail("properties[" + std::to_string(i) + "]", "\"" + property.name + "\" is declared twice");
        info.properties.push_back(std::move(property));
      }
    }
    return info;
  }

 private:
  int Integer(const Json& object, const char* name, int fallback, int low, int high) const {
    const auto it = object.find(name);
    if (it == object.end()) return fallback;
    if (!it->is_number_integer() || it->get<int>() < low || it->get<int>() > high)
      Fail(name, "expected a whole number from " + std::to_string(low) + " to " + std::to_string(high));
    return it->get<int>();
  }

  bool Flag(const Json& object, const char* name, bool fallback) const {
    const auto it = object.find(name);
    if (it == object.end()) return fallback;
    if (!it->is_boolean()) Fail(name, "expected true or false");
    return it->get<bool>();
  }

  // An absent member gives the fallback, but a present one must match a listed text exactly,
  // including case. The names tried are gathered on the way, so a bad "blend" ends in "expected
  // one of Opaque, Alpha, Additive". The within argument prefixes the place for nested objects, as
  // in "properties[2].type".
  template <class E>
  E Choice(const Json& object, const char* name, std::initializer_list<std::pair<const char*, E>> choices, E fallback,
           const std::string& within = "") const {
    const auto it = object.find(name);
    if (it == object.end()) return fallback;
    std::string known;
    for (const auto& [text, value] : choices) {
      if (it->is_string() && *it == text) return value;
      known += std::string(known.empty() ? "" : ", ") + text;
    }
    Fail(within.empty() ? name : within + "." + name, "expected one of " + known);
  }

  // Accepts letters, digits and underscores, not starting with a digit and not empty: "_Strength"
  // passes, "2nd" and "glow-on" fail. The casts to unsigned char are needed because the ctype
  // functions are undefined for negative char values.
  std::string Identifier(const Json& value, const std::string& where) const {
    const auto valid = [](const std::string& text) {
      if (text.empty() || std::isdigit(static_cast<unsigned char>(text[0]))) return false;
      for (char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
      return true;
    };
    if (!value.is_string() || !valid(value.get<std::string>())) Fail(where, "expected a GLSL name");
    return value.get<std::string>();
  }

  // Keeps the listed order, since the files of a stage are joined in that order. An empty list is
  // a fault, so a stage that is present has at least one file.
  std::vector<ShaderSourceFile> Files(const Json& list, const char* stage) const {
    if (!list.is_array() || list.empty()) Fail(stage, "expected a list of GLSL files");
    std::vector<ShaderSourceFile> files;
    for (std::size_t i = 0; i < list.size(); ++i) {
      const std::string where = std::string(stage) + "[" + std::to_string(i) + "]";
      if (!list[i].is_string() || list[i].get<std::string>().empty()) Fail(where, "expected a file name");
      const std::string path = folder_ + list[i].get<std::string>();
      // The test runs on the joined path and refuses ".." anywhere in it, even inside a file name
      // such as "a..b.glsl". It must come before the read, so a refused path is never opened.
      if (path.find("..") != std::string::npos || path.front() == '/')
        Fail(where, "\"" + path + "\" leaves the assets root");
      std::optional<std::string> text = readFile_(path);
      if (!text) Fail(where, "cannot read \"" + path + "\"");
      files.push_back({path, std::move(*text)});
    }
    return files;
  }

  // Reads a colour or a plain vector; only colours may be written as hex text. Missing trailing
  // components stay at the starting value: 0 for vectors, and alpha 1 for colours, so [1, 0, 0] is
  // opaque red.
  glm::vec4 Vector(const Json& value, const std::string& where, bool colour) const {
    if (colour && value.is_string()) {
      const std::string text = value.get<std::string>();
      const bool hex = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                       std::all_of(text.begin() + 1, text.end(),
                                   [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
      if (!hex) Fail(where, "expected \"#RRGGBB\" or \"#RRGGBBAA\"");
      glm::vec4 read(1);
      // Each pair of hex digits becomes one channel: "#FF8000" gives 255, 128 and 0, stored as 1,
      // about 0.502 and 0. Seven characters allow i up to 2, leaving alpha at 1; nine allow i = 3
      // for alpha.
      for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i)
        read[static_cast<int>(i)] = static_cast<float>(std::stoi(text.substr(1 + i * 2, 2), nullptr, 16)) / 255.f;
      return read;
    }
    const std::size_t least = colour ? 3 : 1;
    if (!value.is_array() || value.size() < least || value.size() > 4)
      Fail(where, colour ? "expected [r, g, b] or [r, g, b, a]" : "expected 1 to 4 numbers");
    glm::vec4 read(0, 0, 0, colour ? 1 : 0);
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (!value[i].is_number()) Fail(where, "expected numbers");
      read[static_cast<int>(i)] = value[i].get<float>();
    }
    return read;
  }

  ShaderProperty Property(const Json& entry, const std::string& where) const {
    if (!entry.is_object()) Fail(where, "expected {\"name\", \"type\", \"default\"}");
    for (const auto& [member, unused] : entry.items())
      if (member != "name" && member != "type" && member != "default") Fail(where, "unknown member \"" + member + "\"");
    ShaderProperty property;
    // A missing name becomes a null Json, which Identifier refuses, so absence and a wrong type
    // share one error.
    property.name = Identifier(entry.value("name", Json()), where + ".name");
    property.type = Choice(entry, "type",
                           {{"Color", ShaderPropertyType::Color},
                            {"Vector", ShaderPropertyType::Vector},
                            {"Float", ShaderPropertyType::Float},
                            {"Texture", ShaderPropertyType::Texture}},
                           ShaderPropertyType::Float, where);
    // Choice returns the Float fallback when the member is absent, so this check is what makes the
    // type mandatory.
    if (!entry.contains("type")) Fail(where, "missing \"type\"");
    const auto value = entry.find("default");
    switch (property.type) {
      case ShaderPropertyType::Color:
        property.defaultValue = value == entry.end() ? glm::vec4(1) : Vector(*value, where + ".default", true);
        break;
      case ShaderPropertyType::Vector:
        property.defaultValue = value == entry.end() ? glm::vec4(0) : Vector(*value, where + ".default", false);
        break;
      case ShaderPropertyType::Float:
        if (value != entry.end() && !value->is_number()) Fail(where + ".default", "expected a number");
        property.defaultValue = glm::vec4(value == entry.end() ? 0.f : value->get<float>(), 0, 0, 0);
        break;
      case ShaderPropertyType::Texture:
        // The name, given or defaulted, is looked up among the builtin textures at once, so an
        // unknown one fails on loading and not when a material draws.
        property.defaultTexture =
            value == entry.end() ? "White" : (value->is_string() ? value->get<std::string>() : "");
        if (!BuiltinTextures::Find(property.defaultTexture))
          Fail(where + ".default", "expected a builtin texture name (White, Black, Clear, Noise, ...)");
        break;
    }
    return property;
  }

  const std::string& assetPath_;
  const ShaderAsset::FileReader& readFile_;
  std::string folder_;
};

// The variable exists for its initialiser, which registers the loader during static
// initialisation. The path is made relative to the assets root with forward slashes, because
// ShaderReader finds the folder by '/' and error messages show this path.
const bool registeredLoader = [] {
  Assets::RegisterLoader(".shader", [](const std::filesystem::path& file) -> std::shared_ptr<Asset> {
    const std::string assetPath = std::filesystem::relative(file, Assets::Root()).generic_string();
    std::optional<std::string> text = Assets::ReadText(assetPath);
    if (!text) throw AssetError(assetPath + ": cannot be read");
    return ShaderAsset::Parse(*text, assetPath, &Assets::ReadText);
  });
  return true;
}();

}  // namespace

OSTRAK_REGISTER(ShaderAsset, "ShaderAsset") { type.Base<Asset>(); }

// Syntax errors are rethrown as AssetError with the asset path, so callers have one type to catch
// for a malformed document. The reader's own AssetErrors pass straight through, and a half-filled
// asset is never returned.
std::shared_ptr<ShaderAsset> ShaderAsset::Parse(std::string_view json, const std::string& assetPath,
                                                const FileReader& readFile) {
  Json document;
  try {
    document = Json::parse(json);
  } catch (const Json::parse_error& error) {
    throw AssetError(assetPath + ": not JSON: " + error.what());
  }
  auto asset = std::make_shared<ShaderAsset>();
  asset->info_ = ShaderReader(assetPath, readFile).Read(document);
  return asset;
}

}  // namespace engine
