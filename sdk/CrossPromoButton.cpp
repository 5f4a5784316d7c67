/*
 * Shows one piece of content at a time on a button: a promotion played as a sheet of frames, or a
 * native ad in its own panel. CrossPromo chooses the content and calls SetContent or Hide; the
 * button then reads texture, name and grid back from CrossPromo by index. Update advances the
 * frames and Pressed sends taps back with the same index. While it holds a native ad item, the
 * button also keeps that item's status up to date.
 */
#include "sdk/CrossPromoButton.h"

#include <glm/vec4.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/Mathf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistration.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "sdk/CrossPromo.h"
#include "sdk/CrossPromoData.h"
#include "sdk/NativeAdPanel.h"

namespace Ostrak {
namespace {

// Holds the part of the texture to draw: scale in x and y, offset in z and w.
constexpr const char* FRAME_PROPERTY = "_Texture_ST";

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

OSTRAK_REGISTER(CrossPromoButton, "Ostrak.CrossPromoButton") {
  type.Base<engine::Component>();
  type.Field("GameName", &CrossPromoButton::GameName);
  type.Field("image", &CrossPromoButton::image);
  type.Field("animator", &CrossPromoButton::animator);
  type.Field("normalPanel", &CrossPromoButton::normalPanel);
  type.Field("nativeAdPanel", &CrossPromoButton::nativeAdPanel);
  type.Field("replacementObject", &CrossPromoButton::replacementObject);
  type.Method("Pressed", &CrossPromoButton::Pressed);
}

void CrossPromoButton::Awake() {
  // Every button walks through its own frames, so none may share the picture's material.
  if (image) image->SetMaterial(image->materialForRendering().Clone());
}

void CrossPromoButton::OnDestroy() {
  ReleaseNativeAdItem();
  StopBeingNativeAdButton();
}

// CrossPromo offers only items still marked NEW, so an item marked DONE is not handed to a button
// again.
void CrossPromoButton::ReleaseNativeAdItem() {
  if (!nativeAdItem) return;
  nativeAdItem->status = NativeAdItem::DONE;
  nativeAdItem = nullptr;
}

// The singleton may already be gone when buttons are destroyed, hence the check.
void CrossPromoButton::StopBeingNativeAdButton() {
  if (CrossPromo* crossPromo = CrossPromo::Instance()) crossPromo->ReleaseNativeAdButton(this);
}

void CrossPromoButton::SetContent(int promoIndex) {
  sceneObject().SetActive(true);
  SetActive(replacementObject, false);
  if (nativeAdPanel) nativeAdPanel->sceneObject().SetActive(false);
  SetActive(normalPanel, true);
  ReleaseNativeAdItem();
  StopBeingNativeAdButton();

  CrossPromo* crossPromo = CrossPromo::Instance();
  index = promoIndex;
  if (image) image->SetTexture(crossPromo ? crossPromo->GetTexture(promoIndex) : nullptr);
  if (GameName) GameName->SetText(crossPromo ? crossPromo->GetGameName(promoIndex) : std::string());
  const glm::vec2 grid = crossPromo ? crossPromo->GetGridSize(promoIndex) : glm::vec2(0, 0);
  // The grid gives columns in x and rows in y. A grid of (4, 2) means 8 frames, each scaled to
  // (0.25, 0.5) of the sheet. An empty grid gives scale (1, 1), which shows the whole picture, and
  // Update leaves it still.
  crossPromoRow = engine::Mathf::RoundToInt(grid.y);
  crossPromoCol = engine::Mathf::RoundToInt(grid.x);
  crossPromoScale = crossPromoRow > 0 && crossPromoCol > 0
                        ? glm::vec2(1.0f / static_cast<float>(crossPromoCol), 1.0f / static_cast<float>(crossPromoRow))
                        : glm::vec2(1, 1);
  crossPromoTime = 0;
  crossPromoFrame = 0;
  hasContent = true;
  ApplyFrame(0);
  if (animator) animator->SetTrigger("show");
}

void CrossPromoButton::SetContent(const std::shared_ptr<NativeAdItem>& item) {
  sceneObject().SetActive(true);
  SetActive(replacementObject, false);
  if (nativeAdPanel) nativeAdPanel->sceneObject().SetActive(true);
  SetActive(normalPanel, false);
  // Setting the same item again must not mark it DONE while it is still on show.
  if (item != nativeAdItem) ReleaseNativeAdItem();
  nativeAdItem = item;
  // Marking it IN_USE stops UpdateButton from offering the same ad a second time.
  if (nativeAdItem && nativeAdItem->status == NativeAdItem::NEW) nativeAdItem->status = NativeAdItem::IN_USE;
  index = CrossPromo::NATIVE_AD_INDEX;
  if (image) image->SetTexture(nullptr);
  if (GameName) GameName->SetText("");
  if (nativeAdPanel && nativeAdItem) nativeAdPanel->Setup(nativeAdItem->ad);
  hasContent = true;
}

void CrossPromoButton::Hide() {
  if (animator) animator->SetTrigger("hide");
  sceneObject().SetActive(false);
  SetActive(replacementObject, true);
  // Stops the frame walk in Update and makes Pressed ignore taps until new content is set.
  hasContent = false;
  if (image) image->SetTexture(nullptr);
}

void CrossPromoButton::Update() {
  if (!hasContent || index == CrossPromo::NATIVE_AD_INDEX) return;
  const std::int32_t frames = crossPromoRow * crossPromoCol;
  // Also guards the modulo below against a division by zero.
  if (frames <= 0) return;
  crossPromoTime += engine::Time::deltaTime();
  std::int32_t frame = crossPromoFrame;
  // A slow game frame can skip several picture frames, and the remainder carries over: 2.5 frame
  // times advance by 2 and keep 0.5. From frame 7 of 8 that gives 9, which wraps to 1.
  while (crossPromoTime > CROSS_PROMO_FRAME_TIME) {
    crossPromoTime -= CROSS_PROMO_FRAME_TIME;
    ++frame;
  }
  frame %= frames;
  if (frame != crossPromoFrame) {
    crossPromoFrame = frame;
    ApplyFrame(frame);
  }
}

void CrossPromoButton::ApplyFrame(std::int32_t frame) {
  if (!image || !image->material()) return;
  glm::vec4 frameRect{crossPromoScale.x, crossPromoScale.y, 0, 0};
  if (crossPromoRow > 0 && crossPromoCol > 0) {
    // Frames run left to right along a row and rows from the top of the sheet down; texture
    // rows count from the bottom.
    frameRect.z = crossPromoScale.x * static_cast<float>(frame % crossPromoCol);
    // In a sheet of 4 columns and 2 rows, frame 0 gets offset (0, 0.5), the top left. Frame 5 is
    // column 1 of the second row and gets (0.25, 0).
    frameRect.w = crossPromoScale.y * static_cast<float>(crossPromoRow - 1 - frame / crossPromoCol);
  }
  image->material()->SetVector(FRAME_PROPERTY, frameRect);
}

void CrossPromoButton::Pressed() {
  // Only fetched promotions react here; the packaged one and native ads do not go through this
  // path.
  if (!hasContent || index == CrossPromo::DEFAULT_INDEX || index == CrossPromo::NATIVE_AD_INDEX) return;
  if (CrossPromo* crossPromo = CrossPromo::Instance()) crossPromo->OnCrossPromoTap(index);
}

}  // namespace Ostrak
