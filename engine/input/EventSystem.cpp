/*
 * Turns the frame's pointer samples into enter, exit, down, up, click, drag and scroll calls on
 * components. For each sample ProcessPointer casts a ray to find the target, updates the objects
 * hovered and then acts on the touch phase. What was pressed or may be dragged is remembered per
 * pointer id in pointers_ from one frame to the next, and Process drops ids that no longer appear.
 * The static queries answer from the system constructed last, while world raycasters sit in one
 * list shared by all systems.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>
#include <set>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

EventSystem* running = nullptr;

// Created on first use, so raycasters can register before any event system exists. The pointers
// are not owned; each must be removed before its raycaster dies.
std::vector<WorldRaycaster*>& WorldRaycasters() {
  static std::vector<WorldRaycaster*> raycasters;
  return raycasters;
}

constexpr float kDoubleClickSeconds = 0.3f;

// Every active component of object implementing H.
template <class H>
std::vector<std::pair<Component*, H*>> HandlersOn(SceneObject* object) {
  std::vector<std::pair<Component*, H*>> found;
  if (!object || object->IsDestroyed() || !object->activeInHierarchy()) return found;
  for (const auto& c : object->components())
    if (auto* handler = dynamic_cast<H*>(c.get()); handler && c->isActiveAndEnabled())
      found.emplace_back(c.get(), handler);
  return found;
}

template <class H>
bool Execute(SceneObject* object, void (H::*method)(PointerEventData&), PointerEventData& data) {
  // Collected before the first call, so components added by a handler wait for the next event.
  const auto handlers = HandlersOn<H>(object);
  for (const auto& [component, handler] : handlers) {
    // A handler earlier in the list may have destroyed the ones after it.
    if (!Ref<Component>(component) || component->isDestroyed()) continue;
    World::Current().Invoke(*component, [&, h = handler] { (h->*method)(data); });
  }
  return !handlers.empty();
}

// The object, from target up through its parents, with an active handler of kind H.
template <class H>
SceneObject* HandlerObject(SceneObject* target) {
  for (SceneObject* o = target; o; o = o->transform().parent() ? &o->transform().parent()->sceneObject() : nullptr)
    if (!HandlersOn<H>(o).empty()) return o;
  return nullptr;
}

// Only the nearest object with an active handler gets the event; its parents do not. Returns that
// object, or null if there is none.
template <class H>
SceneObject* ExecuteHierarchy(SceneObject* target, void (H::*method)(PointerEventData&), PointerEventData& data) {
  SceneObject* handler = HandlerObject<H>(target);
  if (handler) Execute(handler, method, data);
  return handler;
}

// Innermost first, root last; empty for null.
std::vector<SceneObject*> Chain(SceneObject* object) {
  std::vector<SceneObject*> chain;
  for (SceneObject* o = object; o; o = o->transform().parent() ? &o->transform().parent()->sceneObject() : nullptr)
    chain.push_back(o);
  return chain;
}

}  // namespace

EventSystem::EventSystem() { running = this; }

EventSystem::~EventSystem() {
  // A newer system may have taken over already, and must stay current.
  if (running == this) running = nullptr;
}

EventSystem* EventSystem::current() { return running; }

void EventSystem::AddWorldRaycaster(WorldRaycaster* raycaster) {
  auto& all = WorldRaycasters();
  if (std::find(all.begin(), all.end(), raycaster) == all.end()) all.push_back(raycaster);
}

void EventSystem::RemoveWorldRaycaster(WorldRaycaster* raycaster) { std::erase(WorldRaycasters(), raycaster); }

bool EventSystem::IsPointerOverUI(int pointerId) {
  if (!running) return false;
  const PointerEventData* data = running->pointer(pointerId);
  // When the mouse stands in for touch zero its data is kept under -1, so a query for touch 0
  // looks there as well.
  if (!data && pointerId == 0 && Input::mouseIsTouchZero()) data = running->pointer(-1);
  return data && data->pointerCurrentRaycast.isValid() && data->pointerCurrentRaycast.isUI;
}

float EventSystem::dragThreshold() const {
  // The smaller of the two ratios counts: at half the reference width and full reference height
  // the threshold is 5 pixels.
  const float scale = std::min(static_cast<float>(Screen::width()) / Screen::kReferenceWidth,
                               static_cast<float>(Screen::height()) / Screen::kReferenceHeight);
  return 10.f * scale;
}

const PointerEventData* EventSystem::pointer(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second;
}

RaycastResult EventSystem::Raycast(const glm::vec2& screenPosition) const {
  // A UI hit wins outright, whatever lies in the world behind it. World hits are compared by
  // distance only when the UI has none.
  if (ui_)
    if (auto hit = ui_->Raycast(screenPosition)) return *hit;
  RaycastResult nearest;
  nearest.screenPosition = screenPosition;
  const Camera* camera = Camera::main();
  if (!camera) return nearest;
  const Ray ray = camera->ScreenPointToRay(screenPosition);
  // Loops over a copy, so a raycaster added or removed during a cast does not upset the loop.
  for (WorldRaycaster* raycaster : std::vector<WorldRaycaster*>(WorldRaycasters())) {
    auto hit = raycaster->Raycast(*camera, ray);
    if (hit && hit->isValid() && (!nearest.isValid() || hit->distance < nearest.distance)) {
      nearest = *hit;
      nearest.isUI = false;
      nearest.screenPosition = screenPosition;
    }
  }
  return nearest;
}

void EventSystem::UpdateHover(PointerEventData& data, SceneObject* target) {
  auto& hovered = hovered_[data.pointerId];
  // A null target does not return early: pointerEnter also reads null once the entered object is
  // gone, and its parents may still be owed an exit.
  if (target && data.pointerEnter.get() == target) return;
  const std::vector<SceneObject*> newChain = Chain(target);
  // Exits go to what the pointer left, innermost first; enters to what it reached, outermost first.
  std::vector<Ref<SceneObject>> still;
  // Stored outermost first, so walked backwards. Moving from one button to another in the same
  // panel sends an exit to the first button and an enter to the second, and nothing to the panel.
  // Objects destroyed meanwhile just drop out.
  for (const Ref<SceneObject>& ref : std::vector<Ref<SceneObject>>(hovered.rbegin(), hovered.rend())) {
    SceneObject* o = ref.get();
    if (!o) continue;
    if (std::find(newChain.begin(), newChain.end(), o) != newChain.end()) {
      // Inserted at the front because the walk is reversed, which restores outermost-first order.
      still.insert(still.begin(), ref);
      continue;
    }
    // Set before the call, so an exit handler can see where the pointer is going.
    data.pointerEnter = target;
    Execute<IPointerExitHandler>(o, &IPointerExitHandler::OnPointerExit, data);
  }
  hovered = still;
  data.pointerEnter = target;
  for (auto it = newChain.rbegin(); it != newChain.rend(); ++it) {
    SceneObject* o = *it;
    if (std::any_of(hovered.begin(), hovered.end(), [&](const Ref<SceneObject>& r) { return r.get() == o; })) continue;
    hovered.push_back(Ref<SceneObject>(o));
    Execute<IPointerEnterHandler>(o, &IPointerEnterHandler::OnPointerEnter, data);
  }
}

void EventSystem::ProcessPointer(const Input::PointerSample& sample) {
  // Asked before the next line, which creates the entry.
  const bool isNew = !pointers_.count(sample.pointerId);
  PointerEventData& data = pointers_[sample.pointerId];
  data.pointerId = sample.pointerId;
  // Uses the previous position, so it comes before the update. A new pointer or a fresh press
  // starts at zero, so the jump to it is not taken for movement.
  data.delta = isNew || sample.phase == TouchPhase::Began ? glm::vec2(0) : sample.position - data.position;
  data.position = sample.position;
  data.scrollDelta = sample.scroll;
  data.pointerCurrentRaycast = Raycast(sample.position);
  SceneObject* target = data.pointerCurrentRaycast.gameObject.get();

  if (sample.phase == TouchPhase::Began) {
    data.pressed = true;
    data.pressPosition = sample.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    data.eligibleForClick = true;
    data.useDragThreshold = true;
    data.dragging = false;
    UpdateHover(data, target);
    SceneObject* pressed = ExecuteHierarchy<IPointerDownHandler>(target, &IPointerDownHandler::OnPointerDown, data);
    // An object that handles clicks but not presses still becomes the pressed one, or it could
    // never be clicked.
    if (!pressed) pressed = HandlerObject<IPointerClickHandler>(target);
    const float now = Time::unscaledTime();
    data.clickCount = (pressed && data.pointerPress.get() == pressed && now - data.clickTime < kDoubleClickSeconds)
                          ? data.clickCount + 1
                          : 1;
    data.clickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = target;
    // Chosen at the press and kept, so a drag continues after the pointer leaves the object.
    data.pointerDrag = HandlerObject<IDragHandler>(target);
  } else if (sample.phase == TouchPhase::Ended || sample.phase == TouchPhase::Canceled) {
    if (SceneObject* pressed = data.pointerPress.get()) {
      // The release goes to the pressed object wherever the pointer is now. A click also needs the
      // nearest click handler under the pointer to be that same object, and a cancelled touch
      // never clicks.
      Execute<IPointerUpHandler>(pressed, &IPointerUpHandler::OnPointerUp, data);
      const bool overPressed = HandlerObject<IPointerClickHandler>(target) == pressed;
      if (overPressed && data.eligibleForClick && sample.phase == TouchPhase::Ended)
        Execute<IPointerClickHandler>(pressed, &IPointerClickHandler::OnPointerClick, data);
    }
    if (data.dragging)
      if (SceneObject* dragged = data.pointerDrag.get())
        Execute<IEndDragHandler>(dragged, &IEndDragHandler::OnEndDrag, data);
    // Cleared only after the handlers above have run, since they may read these fields.
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
    data.eligibleForClick = false;
    data.dragging = false;
    data.pressed = false;
    // A lifted finger is over nothing, so a touch exits everything. A negative id, the mouse,
    // keeps hovering over its target.
    UpdateHover(data, sample.pointerId >= 0 ? nullptr : target);
  } else if (!sample.hovering) {
    UpdateHover(data, target);
    if (SceneObject* dragged = data.pointerDrag.get()) {
      if (!data.dragging &&
          (!data.useDragThreshold || glm::distance(data.position, data.pressPosition) >= dragThreshold())) {
        data.dragging = true;
        Execute<IBeginDragHandler>(dragged, &IBeginDragHandler::OnBeginDrag, data);
        // Once a drag has started elsewhere the press is no longer a click.
        if (SceneObject* pressed = data.pointerPress.get(); pressed != dragged) {
          if (pressed) Execute<IPointerUpHandler>(pressed, &IPointerUpHandler::OnPointerUp, data);
          data.pointerPress = nullptr;
          data.eligibleForClick = false;
        }
      }
      // Checked again because OnBeginDrag may have destroyed the dragged object. A drag that has
      // just begun can get its first OnDrag in the same frame.
      if (data.dragging && data.IsPointerMoving() && data.pointerDrag)
        Execute<IDragHandler>(data.pointerDrag.get(), &IDragHandler::OnDrag, data);
    }
  } else {
    UpdateHover(data, target);
  }
  if (sample.scroll != glm::vec2(0)) ExecuteHierarchy<IScrollHandler>(target, &IScrollHandler::OnScroll, data);
}

void EventSystem::Process() {
  if (!World::Exists()) return;
  std::set<int> seen;
  for (const Input::PointerSample& sample : Input::pointers()) {
    seen.insert(sample.pointerId);
    ProcessPointer(sample);
  }
  // Pointers not seen this frame are gone (touches lifted the frame before).
  for (auto it = pointers_.begin(); it != pointers_.end();) {
    if (seen.count(it->first)) {
      ++it;
      continue;
    }
    // No exits are sent here; a touch that ended got them with its last sample.
    hovered_.erase(it->first);
    it = pointers_.erase(it);
  }
}

}  // namespace engine
