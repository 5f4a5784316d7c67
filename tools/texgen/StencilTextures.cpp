// The stencil-painting level's pictures. A stencil is open (paint lands) where its red channel is 255
// and closed elsewhere; open pixels are also fully clear and closed ones fully opaque, with no partial
// edge, because the game counts painted pixels exactly. Brushes mark coverage where red is not 0.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "tools/texgen/Noise.h"
#include "tools/texgen/Painter.h"
#include "tools/texgen/TextureGroups.h"

namespace TexGen {

namespace {

constexpr int STENCIL_SIZE = 512;  // the paint canvas's size; a whole number of 8 x 8 tiles
constexpr Rgba OPEN = {1, 1, 1, 0};
constexpr Rgba CLOSED = {0.44f, 0.52f, 0.71f, 1};

Shape HeartPicture() { return Heart({256, 262}, 440); }

Shape StarPicture() { return Star({256, 270}, 236, 112, 5, 18); }

Shape CarPicture() {
  const Shape body = RoundedRect(36, 236, 476, 372, 46);
  const Shape cabin = Grow(Polygon({{150, 250}, {196, 148}, {330, 148}, {388, 250}}), 18);
  const Shape windows = Union({Grow(Polygon({{184, 240}, {214, 172}, {252, 172}, {252, 240}}), 6),
                               Grow(Polygon({{276, 240}, {276, 172}, {318, 172}, {352, 240}}), 6)});
  const Shape wheels = Union({Circle({138, 378}, 62), Circle({374, 378}, 62)});
  const Shape hubs = Union({Circle({138, 378}, 22), Circle({374, 378}, 22)});
  // A closed gap around each wheel sets it apart from the body.
  const Shape wheelGaps = Union({Border(Circle({138, 378}, 70), 10), Border(Circle({374, 378}, 70), 10)});
  return Subtract(Union({Subtract(Union({body, cabin}), Union({windows, wheelGaps})), wheels}), hubs);
}

Shape FishPicture() {
  const Shape body = Ellipse({226, 256}, {172, 118});
  const Shape tail = Grow(Polygon({{360, 256}, {486, 150}, {462, 256}, {486, 362}}), 10);
  const Shape topFin = Grow(Polygon({{170, 160}, {250, 86}, {300, 150}}), 10);
  const Shape eye = Circle({128, 226}, 20);
  const Shape gill = Arc({60, 256}, 140, 12, Radians(64), Radians(116));
  return Subtract(Union({body, tail, topFin}), Union({eye, gill}));
}

Shape HousePicture() {
  const Shape walls = RoundedRect(100, 236, 412, 462, 10);
  const Shape roof = Grow(Polygon({{64, 250}, {256, 70}, {448, 250}}), 8);
  const Shape chimney = RoundedRect(330, 96, 380, 200, 6);
  const Shape door = RoundedRect(216, 330, 296, 462, 30);
  const Shape windows = Union({RoundedRect(132, 286, 196, 350, 8), RoundedRect(316, 286, 380, 350, 8)});
  const Shape eaves = RoundedRect(60, 246, 452, 262, 4);  // a closed strip under the roof
  return Subtract(Union({walls, roof, chimney}), Union({door, windows, eaves}));
}

Shape FlowerPicture() {
  const Vec2 centre{256, 210};
  std::vector<Shape> petals;
  for (int i = 0; i < 6; ++i) {
    const float a = Radians(60.0f * static_cast<float>(i));
    petals.push_back(Rotate(Ellipse(OnCircle(centre, 104, 0), {62, 84}), centre, a));
  }
  const Shape ringGap = Border(Circle(centre, 62), 12);
  const Shape stem = Capsule({256, 300}, {256, 492}, 16);
  const Shape leaves = Union({Rotate(Ellipse({196, 410}, {58, 26}), {196, 410}, Radians(-30)),
                              Rotate(Ellipse({316, 380}, {58, 26}), {316, 380}, Radians(30))});
  return Union({Subtract(Union(petals), ringGap), stem, leaves});
}

Shape CatFacePicture() {
  const Shape head = Ellipse({256, 290}, {196, 170});
  const Shape ears = Union(
      {Grow(Polygon({{86, 200}, {110, 52}, {220, 140}}), 14), Grow(Polygon({{426, 200}, {402, 52}, {292, 140}}), 14)});
  const Shape eyes = Union({Ellipse({182, 270}, {26, 36}), Ellipse({330, 270}, {26, 36})});
  const Shape nose = Grow(Polygon({{236, 326}, {276, 326}, {256, 350}}), 5);
  const Shape mouth =
      Union({Arc({232, 352}, 24, 9, Radians(100), Radians(260)), Arc({280, 352}, 24, 9, Radians(100), Radians(260))});
  const Shape whiskers = Union({Capsule({66, 318}, {150, 330}, 4.5f), Capsule({70, 370}, {152, 352}, 4.5f),
                                Capsule({446, 318}, {362, 330}, 4.5f), Capsule({442, 370}, {360, 352}, 4.5f)});
  return Subtract(Union({head, ears}), Union({eyes, nose, mouth, whiskers}));
}

Shape RocketPicture() {
  const Shape body = Union({Ellipse({256, 250}, {98, 210}), RoundedRect(158, 250, 354, 400, 30)});
  const Shape fins = Union({Grow(Polygon({{164, 290}, {70, 420}, {164, 400}}), 12),
                            Grow(Polygon({{348, 290}, {442, 420}, {348, 400}}), 12)});
  const Shape nozzle = Grow(Polygon({{204, 396}, {308, 396}, {330, 452}, {182, 452}}), 8);
  const Shape window = Circle({256, 216}, 46);
  const Shape band = RoundedRect(150, 330, 362, 346, 0);  // a closed seam above the fins
  return Subtract(Union({body, fins, nozzle}), Union({window, band}));
}

// The layered pictures of the levels: each layer is one colour, painted over the ones before it, so
// a later layer only needs to be open where its colour shows.

// A clownfish: orange body, then dark bands, fin edges and the eye's pupil.
Shape FishBodyLayer() {
  const Shape body = Ellipse({236, 262}, {168, 116});
  const Shape tail = Grow(Polygon({{372, 262}, {476, 168}, {452, 262}, {476, 356}}), 12);
  const Shape fins = Union({Grow(Polygon({{170, 166}, {250, 92}, {304, 156}}), 10),
                            Grow(Polygon({{200, 360}, {250, 420}, {292, 362}}), 10)});
  const Shape eye = Circle({136, 236}, 26);  // paper shows round the pupil
  return Subtract(Union({body, tail, fins}), eye);
}

Shape FishMarksLayer() {
  const Shape body = Ellipse({236, 262}, {168, 116});
  const Shape bands = Union({Capsule({196, 140}, {214, 384}, 17), Capsule({300, 156}, {312, 368}, 15)});
  const Shape tail = Grow(Polygon({{372, 262}, {476, 168}, {452, 262}, {476, 356}}), 12);
  const Shape tailBand = Intersect(tail, Capsule({424, 120}, {424, 404}, 14));
  const Shape pupil = Circle({136, 236}, 13);
  const Shape smile = Arc({96, 276}, 22, 7, Radians(100), Radians(170));
  return Union({Intersect(body, bands), tailBand, pupil, smile});
}

// A cottage: yellow walls, a red roof and chimney, then blue door and windows.
Shape HouseWallsLayer() { return RoundedRect(104, 240, 408, 464, 10); }

Shape HouseRoofLayer() {
  const Shape roof = Grow(Polygon({{68, 254}, {256, 78}, {444, 254}}), 10);
  const Shape chimney = RoundedRect(322, 92, 372, 200, 6);
  const Shape smoke = Union({Circle({360, 62}, 16), Circle({388, 40}, 12), Circle({408, 22}, 8)});
  return Union({roof, chimney, smoke});
}

Shape HouseOpeningsLayer() {
  const Shape door = RoundedRect(218, 328, 294, 464, 30);
  const Shape windows = Union({RoundedRect(134, 288, 198, 352, 8), RoundedRect(314, 288, 378, 352, 8)});
  // Closed bars cross the windows into four panes.
  const Shape bars = Union({RoundedRect(163, 288, 169, 352, 0), RoundedRect(134, 317, 198, 323, 0),
                            RoundedRect(343, 288, 349, 352, 0), RoundedRect(314, 317, 378, 323, 0)});
  const Shape roofWindow = Circle({256, 190}, 26);
  return Subtract(Union({door, windows, roofWindow}), bars);
}

// A cat's face: orange head, pink ears and nose, green eyes, then the fine dark lines.
Shape CatHeadLayer() {
  const Shape head = Ellipse({256, 294}, {192, 166});
  const Shape ears = Union(
      {Grow(Polygon({{90, 206}, {112, 58}, {220, 146}}), 14), Grow(Polygon({{422, 206}, {400, 58}, {292, 146}}), 14)});
  return Union({head, ears});
}

Shape CatPinkLayer() {
  const Shape innerEars = Union(
      {Grow(Polygon({{122, 180}, {128, 102}, {190, 152}}), 4), Grow(Polygon({{390, 180}, {384, 102}, {322, 152}}), 4)});
  const Shape nose = Grow(Polygon({{234, 322}, {278, 322}, {256, 348}}), 6);
  const Shape cheeks = Union({Ellipse({150, 352}, {30, 18}), Ellipse({362, 352}, {30, 18})});
  return Union({innerEars, nose, cheeks});
}

Shape CatEyesLayer() { return Union({Ellipse({182, 270}, {32, 40}), Ellipse({330, 270}, {32, 40})}); }

Shape CatLinesLayer() {
  const Shape pupils = Union({Ellipse({182, 272}, {9, 28}), Ellipse({330, 272}, {9, 28})});
  const Shape mouth = Union({Arc({232, 356}, 24, 8, Radians(100), Radians(260)),
                             Arc({280, 356}, 24, 8, Radians(100), Radians(260)), Capsule({256, 346}, {256, 362}, 4)});
  const Shape whiskers = Union({Capsule({40, 318}, {148, 332}, 4), Capsule({44, 374}, {150, 356}, 4),
                                Capsule({472, 318}, {364, 332}, 4), Capsule({468, 374}, {362, 356}, 4)});
  const Shape stripes = Union(
      {Capsule({256, 140}, {256, 196}, 7), Capsule({218, 150}, {226, 194}, 6), Capsule({294, 150}, {286, 194}, 6)});
  return Union({pupils, mouth, whiskers, stripes});
}

TextureRecipe StencilRecipe(const std::string& name, std::function<Shape()> picture) {
  return ReadableTexture("Stencil/" + name + "_mask.png", STENCIL_SIZE, STENCIL_SIZE,
                         [picture = std::move(picture)](Image& image) { FillBinary(image, picture(), OPEN, CLOSED); });
}

// Brushes are white with their strength in alpha, and reach 0 before the edge. Red is 255 wherever the
// brush shows at all and 0 elsewhere, since the coverage count takes any red as painted; the soft
// brush drops its faintest fringe to nothing, so what is counted as painted is what the player sees.
void DrawBrush(Image& image, bool soft) {
  const float half = static_cast<float>(image.Width()) * 0.5f;
  const float radius = half - 1.5f;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      const float dx = static_cast<float>(x) + 0.5f - half;
      const float dy = static_cast<float>(y) + 0.5f - half;
      const float r = std::sqrt(dx * dx + dy * dy);
      float strength = 0;
      if (soft) {
        const float t = std::clamp((r - radius * 0.35f) / (radius * 0.65f), 0.0f, 1.0f);
        strength = 1.0f - t * t * (3.0f - 2.0f * t);
        if (strength < 0.05f) {
          strength = 0;
        }
      } else {
        strength = std::clamp(radius - r + 0.5f, 0.0f, 1.0f);
      }
      // Below half an 8-bit step the alpha is written as 0, and so must the red be.
      const bool shows = strength * 255.0f >= 0.5f;
      image.Set(x, y, shows ? Rgba{1, 1, 1, strength} : Rgba{0, 0, 0, 0});
    }
  }
}

void DrawPaper(Image& image) {
  const Noise noise(0x9A9E4u);
  const float size = static_cast<float>(image.Width());
  FillImage(image, [&](Vec2 p) {
    // Soft clouding of the pulp and a fine tooth, both faint: paint must read clearly on it.
    const float cloud = noise.Fractal(p.x / size * 6, p.y / size * 6, 6, 5);
    const float tooth = noise.Hash(static_cast<int>(p.x), static_cast<int>(p.y));
    const float shade = 0.955f + 0.04f * cloud + 0.012f * (tooth - 0.5f);
    return Rgba{0.995f * shade, 0.98f * shade, 0.95f * shade, 1};
  });
}

// The table the canvas lies on: four warm planks with grain and dark seams; it repeats both ways.
void DrawTableWood(Image& image) {
  const Noise noise(0x5EED7u);
  const float size = static_cast<float>(image.Width());
  constexpr int PLANKS = 4;
  FillImage(image, [&](Vec2 p) {
    const float plankWidth = size / PLANKS;
    const int plank = static_cast<int>(p.x / plankWidth);
    const float across = p.x - static_cast<float>(plank) * plankWidth;
    const float tone = 0.9f + 0.1f * noise.Hash(plank, 7);
    // Long wavy grain along the plank, a few knots' worth of slow variation, and the seam.
    const float wave = noise.Fractal(p.x / size * 4, p.y / size * 4, 4, 3);
    const float grain = 0.5f + 0.5f * std::sin((across + wave * 46) * 0.21f + static_cast<float>(plank) * 1.7f);
    const float seam = std::clamp(std::min(across, plankWidth - across) / 3.0f, 0.0f, 1.0f);
    const Rgba light = Hex(0xD9A066);
    const Rgba dark = Hex(0xB07A45);
    Rgba colour = Mix(dark, light, (0.55f + 0.45f * grain) * tone);
    colour = Darker(colour, (1 - seam) * 0.45f);
    return Rgba{colour.r, colour.g, colour.b, 1};
  });
}

}  // namespace

void AddStencilTextures(std::vector<TextureRecipe>& out) {
  out.push_back(StencilRecipe("heart", HeartPicture));
  out.push_back(StencilRecipe("star", StarPicture));
  out.push_back(StencilRecipe("car", CarPicture));
  out.push_back(StencilRecipe("fish", FishPicture));
  out.push_back(StencilRecipe("house", HousePicture));
  out.push_back(StencilRecipe("flower", FlowerPicture));
  out.push_back(StencilRecipe("cat_face", CatFacePicture));
  out.push_back(StencilRecipe("rocket", RocketPicture));
  out.push_back(StencilRecipe("fish_body", FishBodyLayer));
  out.push_back(StencilRecipe("fish_marks", FishMarksLayer));
  out.push_back(StencilRecipe("house_walls", HouseWallsLayer));
  out.push_back(StencilRecipe("house_roof", HouseRoofLayer));
  out.push_back(StencilRecipe("house_openings", HouseOpeningsLayer));
  out.push_back(StencilRecipe("cat_head", CatHeadLayer));
  out.push_back(StencilRecipe("cat_pink", CatPinkLayer));
  out.push_back(StencilRecipe("cat_eyes", CatEyesLayer));
  out.push_back(StencilRecipe("cat_lines", CatLinesLayer));
  for (const int size : {64, 128}) {
    for (const bool soft : {true, false}) {
      out.push_back(
          ReadableTexture(std::string("Stencil/brush_") + (soft ? "soft_" : "hard_") + std::to_string(size) + ".png",
                          size, size, [soft](Image& image) { DrawBrush(image, soft); }));
    }
  }
  out.push_back(Tile("Stencil/paper.png", 512, 512, DrawPaper));
  out.push_back(Tile("Stencil/table_wood.png", 512, 512, DrawTableWood));
}

}  // namespace TexGen
