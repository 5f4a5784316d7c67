/*
 * Checks the stroke recognizer and the text form of its template library. Templates enter a
 * recognizer either as points through SavePattern or as text through InitData, and Recognize then
 * compares a stroke with them and returns the match, its score and an angle. The strokes are
 * computed by small helpers, so a test can build the same shape again at another size or point
 * count. Each test fills its own recognizer, and the last two cover the writer of the text and its
 * number parser.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "gameplay/DollarRecognizer.h"
#include "gameplay/RecognizerData.h"

namespace {

using Points = std::vector<glm::vec2>;

// Spaces count points evenly with both ends included, so the step is the length over count - 1 and
// count must be at least 2. From 0 to 100 with 12 points the step is 100 / 11, about 9.09.
Points Segment(glm::vec2 from, glm::vec2 to, int count) {
  Points points;
  for (int i = 0; i < count; ++i)
    points.push_back(from + (to - from) * (static_cast<float>(i) / static_cast<float>(count - 1)));
  return points;
}

// The loop runs to count inclusive, so the stroke has count + 1 points and the last closes the
// circle, up to rounding. Circle(50, 24) gives 25 points, 15 degrees apart.
Points Circle(float radius, int count) {
  Points points;
  for (int i = 0; i <= count; ++i) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
    points.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
  }
  return points;
}

// A wandering stroke, different for every seed.
Points RandomWalk(std::uint32_t seed, int count) {
  // Seeded afresh on each call, so the same seed and count give the same walk. The test that
  // recognizes its own library relies on this to draw each template a second time.
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> step(-20, 20);
  Points points{{0, 0}};
  for (int i = 1; i < count; ++i) points.push_back(points.back() + glm::vec2(step(random), step(random)));
  return points;
}

// Without templates the result must be a defined "no match": a null pointer with zero score and
// angle, so callers have to test Match before reading a name.
TEST(DollarRecognizerTest, AnEmptyLibraryRecognizesNothing) {
  const DollarRecognizer recognizer;
  const DollarRecognizer::Result result = recognizer.Recognize(Circle(50, 30));
  EXPECT_EQ(result.Match, nullptr);
  EXPECT_EQ(result.Score, 0);
  EXPECT_EQ(result.Angle, 0);
}

TEST(DollarRecognizerTest, EveryStrokeOfTheLibraryIsRecognizedAsItself) {
  // Rounding can carry the cosine of a stroke against its own template just past 1; that must not
  // turn its distance into a number that loses to every other template.
  DollarRecognizer recognizer;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) recognizer.SavePattern(std::to_string(seed), RandomWalk(seed, 25));
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    const DollarRecognizer::Result result = recognizer.Recognize(RandomWalk(seed, 25));
    ASSERT_NE(result.Match, nullptr) << seed;
    EXPECT_EQ(result.Match->Name, std::to_string(seed));
    // Also fails for NaN, since every ordered comparison with NaN is false.
    EXPECT_GT(result.Score, 0) << seed;
  }
}

// Both templates come from the same points and so score the same. A later template must therefore
// beat the best so far, not merely equal it, to replace it.
TEST(DollarRecognizerTest, ATieKeepsTheTemplateAddedFirst) {
  DollarRecognizer recognizer;
  recognizer.SavePattern("first", Circle(40, 20));
  recognizer.SavePattern("second", Circle(40, 20));
  const DollarRecognizer::Result result = recognizer.Recognize(Circle(80, 33));
  ASSERT_NE(result.Match, nullptr);
  EXPECT_EQ(result.Match->Name, "first");
}

// ExampleIndex counts from 0 separately for each name, so the second "2" gets 1 while the first
// "5" starts again at 0. The list of names follows the order of first appearance.
TEST(DollarRecognizerTest, ExamplesOfANameAreCountedAndNamesListedOnce) {
  DollarRecognizer recognizer;
  EXPECT_EQ(recognizer.SavePattern("2", Circle(10, 10)).ExampleIndex, 0);
  EXPECT_EQ(recognizer.SavePattern("2", Circle(20, 12)).ExampleIndex, 1);
  EXPECT_EQ(recognizer.SavePattern("5", Circle(30, 14)).ExampleIndex, 0);
  EXPECT_EQ(recognizer.EnumerateGestures(), (std::vector<std::string>{"2", "5"}));
}

TEST(DollarRecognizerTest, ATwoPointStrokeResamplesToEvenlySpacedPointsOnItsSegment) {
  // 64 points leave 63 gaps, and 630 / 63 = 10, so point i must lie at x = 10 * i, with both ends
  // of the segment kept.
  const Points resampled = DollarRecognizer::resample(Points{{0, 0}, {630, 0}}, 64);
  ASSERT_EQ(resampled.size(), 64u);
  for (size_t i = 0; i < resampled.size(); ++i) {
    EXPECT_NEAR(resampled[i].x, 10.0f * static_cast<float>(i), 1e-3f) << i;
    EXPECT_EQ(resampled[i].y, 0);
  }
}

TEST(DollarRecognizerTest, StraightStrokesAreRecognizedWithoutFailure) {
  DollarRecognizer recognizer;
  // Matching ignores rotation, so one straight template serves every direction.
  recognizer.SavePattern("line", Segment({0, 0}, {100, 0}, 12));
  recognizer.SavePattern("corner", Points{{0, 100}, {0, 50}, {0, 0}, {50, 0}, {100, 0}});
  recognizer.SavePattern("circle", Circle(50, 24));
  struct Case {
    Points stroke;
    std::string expected;
  } cases[] = {
      {Segment({5, 3}, {305, 3}, 30), "line"},
      {Segment({7, 0}, {7, 250}, 17), "line"},
      {Points{{0, 300}, {0, 0}, {300, 0}}, "corner"},
      {Circle(120, 40), "circle"},
  };
  for (const Case& c : cases) {
    const DollarRecognizer::Result result = recognizer.Recognize(c.stroke);
    ASSERT_NE(result.Match, nullptr) << c.expected;
    EXPECT_EQ(result.Match->Name, c.expected);
    // A straight stroke has no width across its direction, so a division by that extent would show
    // up here as NaN.
    EXPECT_FALSE(std::isnan(result.Score)) << c.expected;
  }
}

TEST(DollarRecognizerTest, DegenerateStrokesMatchNothingAndEndQuickly) {
  DollarRecognizer recognizer;
  recognizer.SavePattern("circle", Circle(50, 24));
  // Points a few float steps apart: emitted points can land on the previous one.
  const float base = 1000.0f;
  // The next float above 1000 is only about 0.00006 away, so the distances here are close to the
  // smallest step these coordinates can take.
  const Points tiny{{base, base}, {std::nextafter(base, 2000.0f), base}, {base, std::nextafter(base, 2000.0f)}};
  const struct Case {
    const char* name;
    Points stroke;
  } cases[] = {
      {"no points", {}},
      {"one point", {{3, 4}}},
      {"all points equal", Points(20, glm::vec2(3, 4))},
      {"points a few float steps apart", tiny},
  };
  for (const Case& c : cases) {
    // An upper bound only: a stroke with no length to divide may give fewer points than asked for.
    EXPECT_LE(DollarRecognizer::resample(c.stroke, 64).size(), 64u) << c.name;
    const DollarRecognizer::Result result = recognizer.Recognize(c.stroke);
    // The size test comes first because front() and back() need a non-empty stroke. The tiny
    // stroke ends on a different point than it starts, so it may or may not match; for it the test
    // asks only that both calls return and the size stays bounded.
    if (c.stroke.size() < 2 || c.stroke.front() == c.stroke.back()) {
      EXPECT_EQ(result.Match, nullptr) << c.name;
    }
  }
}

TEST(DollarRecognizerTest, TheAngleIsTheTemplatesIndicativeAngleMinusTheStrokesInDegrees) {
  DollarRecognizer recognizer;
  recognizer.SavePattern("right", Segment({0, 0}, {100, 0}, 10));
  // The stroke runs 90 degrees counter-clockwise from the template, so template minus stroke is
  // -90; the opposite order would give +90.
  const DollarRecognizer::Result result = recognizer.Recognize(Segment({0, 0}, {0, 100}, 10));
  ASSERT_NE(result.Match, nullptr);
  EXPECT_NEAR(result.Angle, -90.0f, 1e-3f);
}

TEST(DollarRecognizerTest, LibraryTextAddsOneTemplateALineFromTheRawPoints) {
  DollarRecognizer fromText;
  // The name stands before the bar, points are split by semicolons and coordinates by a comma. The
  // template must equal one saved directly from the same points, compared exactly.
  fromText.InitData("A|0,0;10,0;10,10\n");
  ASSERT_EQ(fromText.EnumerateGestures(), std::vector<std::string>{"A"});
  DollarRecognizer direct;
  const DollarRecognizer::Unistroke& expected = direct.SavePattern("A", Points{{0, 0}, {10, 0}, {10, 10}});
  const DollarRecognizer::Result result = fromText.Recognize(Points{{0, 0}, {10, 0}, {10, 10}});
  ASSERT_NE(result.Match, nullptr);
  EXPECT_EQ(result.Match->Vector, expected.Vector);
  EXPECT_EQ(result.Match->Angle, expected.Angle);
}

TEST(DollarRecognizerTest, LibraryTextEdgeCases) {
  const struct Case {
    const char* name;
    const char* text;
    std::vector<std::string> gestures;
    bool throws;
  } cases[] = {
      {"empty text", "", {}, false},
      {"a final newline adds nothing", "A|0,0;5,5\nB|0,0;5,0\n", {"A", "B"}, false},
      {"empty lines are skipped", "\n\nA|0,0;5,5\n\n", {"A"}, false},
      {"an unparsable number reads as 0", "A|x,0;5,y\n", {"A"}, false},
      {"a line without a bar stops the load, earlier lines stay", "A|0,0;5,5\nbroken\nB|0,0;1,1", {"A"}, true},
      {"a point without a comma stops the load", "A|0,0;5,5\nB|0,0;55\n", {"A"}, true},
  };
  for (const Case& c : cases) {
    DollarRecognizer recognizer;
    if (c.throws)
      EXPECT_THROW(recognizer.InitData(c.text), std::runtime_error) << c.name;
    else
      EXPECT_NO_THROW(recognizer.InitData(c.text)) << c.name;
    // Checked after a throw as well, since a failed load is not rolled back: "A" remains, the line
    // that failed adds nothing, and in the case without a bar the valid "B" after it is never
    // reached.
    EXPECT_EQ(recognizer.EnumerateGestures(), c.gestures) << c.name;
  }
}

TEST(RecognizerDataTest, AddWritesLinesThatReadBackAsTheSameTemplates) {
  // Values that lose digits easily when printed: 0.1 has no exact binary form, 1e-7 is very small,
  // and 123456.79 needs eight digits. The exact comparison of vectors below fails if the text
  // drops any that matter.
  const Points stroke{{0.1f, -2.5f}, {1e-7f, 3.25f}, {123456.79f, 0}};
  RecognizerData data;
  data.Add("7", stroke);
  data.Add("1", Points{{0, 0}, {0, 1}});
  EXPECT_EQ(data.Content.substr(0, 2), "7|");
  EXPECT_EQ(data.Content.back(), '\n');

  DollarRecognizer loaded;
  loaded.InitData(data.Content);
  DollarRecognizer direct;
  const DollarRecognizer::Unistroke& expected = direct.SavePattern("7", stroke);
  const DollarRecognizer::Result result = loaded.Recognize(stroke);
  ASSERT_NE(result.Match, nullptr);
  EXPECT_EQ(result.Match->Name, "7");
  EXPECT_EQ(result.Match->Vector, expected.Vector);
}

TEST(RecognizerDataTest, NumbersAreReadLeniently) {
  const struct Case {
    const char* text;
    float value;
  } cases[] = {
      {"1.5", 1.5f}, {"  -2.25 ", -2.25f}, {"+3", 3.0f},  {"1e3", 1000.0f},
      {".5", 0.5f},  {"", 0.0f},           {"abc", 0.0f}, {"1.5x", 0.0f},
  };
  // Blanks around the number and a leading plus are accepted, but the rest must be a number as a
  // whole: "1.5x" gives 0, not 1.5.
  for (const Case& c : cases) EXPECT_EQ(RecognizerData::ParseNumber(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
