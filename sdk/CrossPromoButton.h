#pragma once
// One cross-promotion button of a view: the picture of a promotion, animated as a sheet of frames
// through its own material's "_Texture_ST", with the game's name; or a native ad in its native-ad
// panel. CrossPromo decides what it shows; a press opens the promoted game's store page.
#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class RawImage;
class SceneObject;
class Text;
}  // namespace engine

namespace Ostrak {

class NativeAdPanel;
struct NativeAdItem;

class CrossPromoButton final : public engine::Component {
  OSTRAK_OBJECT(CrossPromoButton)

 public:
  static constexpr float CROSS_PROMO_FRAME_TIME = 0.05f;

  // --- set in the view template ---
  engine::Ref<engine::Text> GameName;
  engine::Ref<engine::RawImage> image;
  engine::Ref<engine::Animator> animator;  // optional, with the triggers "show" and "hide"
  engine::Ref<engine::SceneObject> normalPanel;
  engine::Ref<NativeAdPanel> nativeAdPanel;
  engine::Ref<engine::SceneObject> replacementObject;  // optional, shown while the button is hidden

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // A promotion (0 and up) or the packaged one (CrossPromo::DEFAULT_INDEX).
  void SetContent(int index);
  // A native ad.
  void SetContent(const std::shared_ptr<NativeAdItem>& item);
  void Hide();
  // Bound to the button's press.
  void Pressed();

  int Index() const { return index; }
  bool HasContent() const { return hasContent; }
  glm::vec2 Scale() const { return crossPromoScale; }
  std::int32_t Rows() const { return crossPromoRow; }
  std::int32_t Columns() const { return crossPromoCol; }
  std::int32_t Frame() const { return crossPromoFrame; }
  const std::shared_ptr<NativeAdItem>& HeldNativeAd() const { return nativeAdItem; }

 private:
  void ApplyFrame(std::int32_t frame);
  void ReleaseNativeAdItem();
  void StopBeingNativeAdButton();

  int index = -1;
  glm::vec2 crossPromoScale{1, 1};
  std::int32_t crossPromoRow = 0;
  std::int32_t crossPromoCol = 0;
  float crossPromoTime = 0;
  std::int32_t crossPromoFrame = 0;
  bool hasContent = false;
  std::shared_ptr<NativeAdItem> nativeAdItem;
};

}  // namespace Ostrak
