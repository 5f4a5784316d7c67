#pragma once
// Raises a routine's "running" flag for as long as the routine's frame lives. A frame routine
// stopped half way (its owner destroyed) is torn down without running to its end, and the flag
// must not stay raised for good then: every later start would end at once.
namespace Ostrak {

class InFlightFlag {
 public:
  explicit InFlightFlag(bool& flag) : flag_(flag) { flag_ = true; }
  ~InFlightFlag() { flag_ = false; }
  InFlightFlag(const InFlightFlag&) = delete;
  InFlightFlag& operator=(const InFlightFlag&) = delete;

 private:
  bool& flag_;
};

}  // namespace Ostrak
