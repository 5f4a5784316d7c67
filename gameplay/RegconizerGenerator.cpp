/*
 * Records a pointer stroke, draws it as a line and, on release, shows the name of the template it
 * matches. Awake loads the stored library, if there is one, into both the recognizer and the text
 * record. SavePattern adds the current stroke to the same two places, and SaveData writes the
 * record to the file that Awake reads.
 */
#include "gameplay/RegconizerGenerator.h"

#include <filesystem>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/core/TypeRegistration.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Text.h"
#include "sdk/Utils.h"

OSTRAK_REGISTER(RegconizerGenerator, "RegconizerGenerator") {
  type.Base<engine::Component>();
  type.Field("lineRenderer", &RegconizerGenerator::lineRenderer);
  type.Field("sampleText", &RegconizerGenerator::sampleText);
  type.Field("FILE_NAME", &RegconizerGenerator::FILE_NAME);
}

namespace {
std::filesystem::path LibraryPath(const std::string& fileName) {
  return engine::Application::streamingAssetsPath() / fileName;
}
}  // namespace

void RegconizerGenerator::Awake() {
  const std::filesystem::path file = LibraryPath(FILE_NAME);
  std::error_code error;
  // The error_code overload reports a failed check as false instead of throwing, which leads to
  // the same branch as a missing file: an empty library that is ready at once.
  if (std::filesystem::exists(file, error)) {
    StartRoutine(Ostrak::Utils::GetStreamingAssetData<RecognizerData>(
        file.string(), std::function<void(const RecognizerData&)>([this](const RecognizerData& loaded) {
          data = loaded;
          Recognizer().InitData(data.Content);
          // Set last, so IsReady turns true only once the record and the recognizer both hold the
          // loaded templates.
          isReady = true;
        })));
  } else {
    isReady = true;
  }
  ShowResult("");
}

// Created on first use, so loading, recognising and saving all share one instance whichever comes
// first.
DollarRecognizer& RegconizerGenerator::Recognizer() {
  if (!_recognizer) _recognizer = std::make_unique<DollarRecognizer>();
  return *_recognizer;
}

void RegconizerGenerator::OnPointerDown(engine::PointerEventData& eventData) {
  isTouchdown = true;
  points.clear();
  points.push_back(eventData.pointerPressRaycast.worldPosition);
  RedrawLine();
}

void RegconizerGenerator::OnDrag(engine::PointerEventData& eventData) {
  if (!isTouchdown) return;
  points.push_back(eventData.pointerCurrentRaycast.worldPosition);
  RedrawLine();
}

// The release position is not added: the stroke ends at the last drag. The points stay until the
// next press, which lets SavePattern name the stroke just recognised.
void RegconizerGenerator::OnPointerUp(engine::PointerEventData&) {
  if (!isTouchdown) return;
  isTouchdown = false;
  if (points.empty()) return;
  const DollarRecognizer::Result result = Recognizer().Recognize(StrokePoints());
  ShowResult(result.Match ? result.Match->Name + " -- " : "Unrecognize!");
}

void RegconizerGenerator::SavePattern(const std::string& name) {
  const std::vector<glm::vec2> stroke = StrokePoints();
  // The recognizer gets the stroke for matching from now on, the record gets it for the file.
  Recognizer().SavePattern(name, stroke);
  data.Add(name, stroke);
  hasChanged = true;
}

void RegconizerGenerator::SaveData() {
  const std::filesystem::path file = LibraryPath(FILE_NAME);
  if (!Ostrak::Utils::SaveFile(data, FILE_NAME, file.parent_path().string())) {
    // A library that could not be written whole is not left behind in part.
    std::error_code error;
    std::filesystem::remove(file, error);
  }
  hasChanged = false;
}

void RegconizerGenerator::RedrawLine() {
  if (!lineRenderer) return;
  lineRenderer->SetPositionCount(static_cast<int>(points.size()));
  lineRenderer->SetPositions(points);
}

// Templates are flat: x and y are kept and the world z is dropped.
std::vector<glm::vec2> RegconizerGenerator::StrokePoints() const {
  std::vector<glm::vec2> stroke;
  stroke.reserve(points.size());
  for (const glm::vec3& point : points) stroke.emplace_back(point.x, point.y);
  return stroke;
}

void RegconizerGenerator::ShowResult(const std::string& text) {
  if (sampleText) sampleText->SetText(text);
}
