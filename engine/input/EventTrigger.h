#pragma once
// Scene-data bindings for pointer events on any object (UI or world): each entry names an event
// and the operations to call, e.g. {"eventType": "PointerClick", "callbacks": [{"target": 4,
// "method": "OnClickMe"}]}. Event types: PointerDown, PointerUp, PointerClick, PointerEnter,
// PointerExit, BeginDrag, Drag, EndDrag.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/core/CallbackList.h"
#include "engine/input/PointerHandlers.h"

namespace engine {

struct EventTriggerEntry {
  OSTRAK_RECORD(EventTriggerEntry)
  std::string eventType;
  CallbackList<> callbacks;
};

class EventTrigger final : public Component,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler,
                           public IPointerEnterHandler,
                           public IPointerExitHandler,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler {
  OSTRAK_OBJECT(EventTrigger)

 public:
  // The callbacks of an event type, made on first request (for code that adds listeners).
  CallbackList<>& Get(const std::string& eventType);

  void OnPointerDown(PointerEventData&) override { Fire("PointerDown"); }
  void OnPointerUp(PointerEventData&) override { Fire("PointerUp"); }
  void OnPointerClick(PointerEventData&) override { Fire("PointerClick"); }
  void OnPointerEnter(PointerEventData&) override { Fire("PointerEnter"); }
  void OnPointerExit(PointerEventData&) override { Fire("PointerExit"); }
  void OnBeginDrag(PointerEventData&) override { Fire("BeginDrag"); }
  void OnDrag(PointerEventData&) override { Fire("Drag"); }
  void OnEndDrag(PointerEventData&) override { Fire("EndDrag"); }

 private:
  void Fire(const char* eventType) const;

  std::vector<EventTriggerEntry> triggers_;
};

}  // namespace engine
