#pragma once
// Components a system visits every frame, kept in the order they joined. Leaving leaves a hole that
// is closed before the next walk, so a walk in progress is never disturbed: it skips those that
// left and does not reach those that joined after it began. Each component remembers its place in
// the lists it is on, so joining and leaving cost the same with ten members or ten thousand.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

class LiveList {
 public:
  LiveList() = default;
  ~LiveList();
  LiveList(const LiveList&) = delete;
  LiveList& operator=(const LiveList&) = delete;

  // A component already on the list keeps its place.
  void Add(Component& component);
  void Remove(Component& component);
  bool Contains(const Component& component) const;
  size_t size() const { return items_.size() - holes_; }

  // A walk sees the members at the time it began; nested walks are fine.
  void BeginWalk();
  void EndWalk() { --walkers_; }
  // Member slots of the walk: nullptr where one has left since.
  size_t extent() const { return items_.size(); }
  Component* at(size_t slot) const { return items_[slot]; }

 private:
  void Compact();

  std::vector<Component*> items_;
  size_t holes_ = 0;
  int walkers_ = 0;
};

// The members of a list as T, for a range-for; the walk lasts as long as the range.
template <class T>
class LiveRange {
 public:
  explicit LiveRange(LiveList& list) : list_(list) {
    list_.BeginWalk();
    end_ = list_.extent();
  }
  ~LiveRange() { list_.EndWalk(); }
  LiveRange(const LiveRange&) = delete;
  LiveRange& operator=(const LiveRange&) = delete;

  class iterator {
   public:
    iterator(const LiveList& list, size_t slot, size_t end) : list_(&list), slot_(slot), end_(end) { Skip(); }
    T* operator*() const { return static_cast<T*>(list_->at(slot_)); }
    iterator& operator++() {
      ++slot_;
      Skip();
      return *this;
    }
    bool operator==(const iterator& other) const { return slot_ == other.slot_; }

   private:
    void Skip() {
      while (slot_ < end_ && !list_->at(slot_)) ++slot_;
    }
    const LiveList* list_;
    size_t slot_;
    size_t end_;
  };

  iterator begin() const { return iterator(list_, 0, end_); }
  iterator end() const { return iterator(list_, end_, end_); }
  bool empty() const { return begin() == end(); }

 private:
  LiveList& list_;
  size_t end_ = 0;
};

}  // namespace engine
