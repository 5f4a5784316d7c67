/*
 * Gives a candy its colour on contact and judges it when it enters a trigger. Contacts go from
 * OnCollisionStay to SpreadColorTo or MixColorWith, and both change colour through OnSetColor,
 * which also marks the candy as coloured. OnTriggerEnter reads that mark, and ColorID in
 * colour-mixing levels, to score or lose. BeginGame has to run first, because it looks up the
 * layers the trigger test compares with.
 */
#include "minigames/PullGame/CandyItem.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "audio/SoundSystem.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistration.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "minigames/PullGame/Game.h"
#include "ui/HapticFeedback.h"

namespace PullGame {

OSTRAK_REGISTER(CandyItem, "PullGame.CandyItem") {
  type.Base<GameItem>();
  type.Field("isColor", &CandyItem::isColor);
  type.Field("meshRenderer", &CandyItem::meshRenderer);
  type.Field("listMat", &CandyItem::listMat);
  type.Field("ParentID", &CandyItem::ParentID);
  type.Field("ColorID", &CandyItem::ColorID);
}

namespace {

engine::Color HalfWayBlend(const engine::Color& a, const engine::Color& b) {
  return {(a.r + b.r) * 0.5f, (a.g + b.g) * 0.5f, (a.b + b.b) * 0.5f, (a.a + b.a) * 0.5f};
}

}  // namespace

// Lowers only the object's name before comparing, so the word itself must be passed in lower case
// or it cannot match.
bool NameHolds(const engine::SceneObject& object, std::string_view lowerWord) {
  const std::string& name = object.name();
  const auto found = std::search(name.begin(), name.end(), lowerWord.begin(), lowerWord.end(),
                                 [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
  return found != name.end();
}

void CandyItem::BeginGame() {
  GameItem::BeginGame();
  isScore = false;
  endLayer = engine::Layers::NameToLayer("Item");
  deadZoneLayer = engine::Layers::NameToLayer("DeadZone");
}

void CandyItem::OnSetColor(const engine::Color& color) {
  if (!game) return;
  if (color == engine::Color::White()) {
    if (!listMat.empty()) {
      // The index is used on listMat directly, so the range has to leave out its upper end.
      ColorID = engine::Random::Range(0, static_cast<int>(listMat.size()));
      if (meshRenderer) meshRenderer->SetSharedMaterial(listMat[static_cast<size_t>(ColorID)]);
    }
  } else if (meshRenderer) {
    if (engine::Material* material = meshRenderer->material()) material->SetColor("_Color", color);
  }
  // Set even when listMat is empty or there is no renderer: the candy then counts as coloured
  // though its look and ColorID stay as they were.
  isColor = true;
  HapticFeedback::Generate(UIFeedbackType::ImpactLight);
  if (SoundSystem* sound = SoundSystem::Instance()) sound->PlaySFX(SoundIDs::SFX_POP_BUBBLE);
}

engine::Color CandyItem::GetColor() const {
  const std::shared_ptr<engine::Material> material = meshRenderer ? meshRenderer->sharedMaterial() : nullptr;
  return material ? material->GetColor("_Color") : engine::Color::White();
}

void CandyItem::OnCollisionStay(const engine::physics::Collision& collision) {
  Game* owner = game.get();
  if (!owner || !collision.sceneObject || !NameHolds(*collision.sceneObject, "candy")) return;
  CandyItem* other = collision.sceneObject->GetComponent<CandyItem>();
  if (!other || other == this) return;
  if (owner->GameType == Game::GAMETYPE::NORMAL)
    SpreadColorTo(*other);
  else
    MixColorWith(*other, owner->colorCombine);
}

// Passes on the state of being coloured, not the colour: white makes the other candy pick its own.
// The test on other stops a lasting contact from repainting it again and again.
void CandyItem::SpreadColorTo(CandyItem& other) {
  if (isColor && !other.isColor) other.OnSetColor(engine::Color::White());
}

// Changes only this candy. One that has reached combine is finished and stays as it is. With
// combine 3, a candy at 1 touching one at 2 takes the blend and moves to 2.
void CandyItem::MixColorWith(const CandyItem& other, int combine) {
  if (!isColor || ColorID >= combine) return;
  const int c = other.ColorID;
  const int s = ColorID;
  if (c == s) return;
  if (c >= combine) {
    OnSetColor(other.GetColor());
    // Written after OnSetColor, which would overwrite ColorID with a random index if the copied
    // colour were white.
    ColorID = combine;
  } else if (c < 0 && s < 0) {
    OnSetColor(HalfWayBlend(GetColor(), other.GetColor()));
    ColorID = 1;
  } else if (c > 0) {
    OnSetColor(HalfWayBlend(GetColor(), other.GetColor()));
    ColorID = s + 1;
  }
}

void CandyItem::OnTriggerEnter(engine::physics::Collider& other) {
  Game* owner = game.get();
  if (!owner) return;
  const int layer = other.sceneObject().layer();
  // Tested before isScore, so a candy that has already scored still loses the level here.
  if (layer == deadZoneLayer) {
    LoseAndVanish();
    return;
  }
  if (isScore || layer != endLayer) return;
  if (!isColor) {
    LoseAndVanish();
    return;
  }
  if (owner->GameType == Game::GAMETYPE::COLOR && ColorID < owner->colorCombine) {
    SetLose();
    return;
  }
  isScore = true;
  owner->OnScore(1);
}

void CandyItem::LoseAndVanish() {
  SetLose();
  engine::Destroy(&sceneObject());
}

}  // namespace PullGame
