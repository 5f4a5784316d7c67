/*
 * Joins and leaves take constant time because the list and its members each record the slot:
 * items_ maps slot to component, and the component maps list to slot. Both sides must change
 * together.
 */
#include "engine/core/LiveList.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace engine {

LiveList::~LiveList() {
  // Members outlive the list here, so they must forget it or their destructors would call Remove
  // on a dead list.
  for (Component* member : items_)
    if (member) member->ForgetListSlot(*this);
}

void LiveList::Add(Component& component) {
  if (component.ListSlot(*this)) return;
  component.RememberListSlot(*this, items_.size());
  items_.push_back(&component);
}

void LiveList::Remove(Component& component) {
  const uint32_t* slot = component.ListSlot(*this);
  if (!slot) return;
  // slot points into the component's own records, so it is used before ForgetListSlot erases them.
  items_[*slot] = nullptr;
  component.ForgetListSlot(*this);
  ++holes_;
  // Kept from growing without bound when members come and go outside of walks.
  if (walkers_ == 0 && holes_ > 32 && holes_ * 2 > items_.size()) Compact();
}

bool LiveList::Contains(const Component& component) const { return component.ListSlot(*this) != nullptr; }

void LiveList::BeginWalk() {
  if (walkers_ == 0 && holes_ > 0) Compact();
  ++walkers_;
}

void LiveList::Compact() {
  size_t kept = 0;
  for (Component* member : items_) {
    if (!member) continue;
    // Closing holes keeps the joining order; only members that move need their slot rewritten.
    if (kept != static_cast<size_t>(*member->ListSlot(*this))) member->RememberListSlot(*this, kept);
    items_[kept++] = member;
  }
  items_.resize(kept);
  holes_ = 0;
}

}  // namespace engine
