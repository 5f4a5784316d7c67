#pragma once
// The authoring tool for gesture templates: the author draws a stroke in the component's area,
// sees which template it is recognised as, names it (SavePattern) and writes the library into the
// packaged data folder (SaveData). The authoring scene binds the two operations to its controls.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"
#include "gameplay/DollarRecognizer.h"
#include "gameplay/RecognizerData.h"

namespace engine {
class LineRenderer;
class Text;
}  // namespace engine

class RegconizerGenerator final : public engine::Component,
                                  public engine::IPointerDownHandler,
                                  public engine::IDragHandler,
                                  public engine::IPointerUpHandler {
  OSTRAK_OBJECT(RegconizerGenerator)

 public:
  // Shows the stroke being drawn.
  engine::Ref<engine::LineRenderer> lineRenderer;
  // Shows what the last stroke was recognised as.
  engine::Ref<engine::Text> sampleText;
  // The library's file inside the packaged data folder.
  std::string FILE_NAME = "recognizer.dat";

  void Awake() override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

  void SavePattern(const std::string& name);
  void SaveData();

  bool IsReady() const { return isReady; }
  bool HasChanged() const { return hasChanged; }
  DollarRecognizer& Recognizer();
  const RecognizerData& Data() const { return data; }

 private:
  void RedrawLine();
  std::vector<glm::vec2> StrokePoints() const;
  void ShowResult(const std::string& text);

  std::unique_ptr<DollarRecognizer> _recognizer;
  // The stroke in world space.
  std::vector<glm::vec3> points;
  bool isReady = false;
  bool hasChanged = false;
  RecognizerData data;
  bool isTouchdown = false;
};
