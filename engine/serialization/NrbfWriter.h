#pragma once
// Writes one object graph in the .NET binary-formatter stream format, record for record as the
// formatter itself writes the same objects: the root first, nested objects later in the order they
// were first met (breadth first), the library record of each assembly just before the first record
// that needs it, full class records on a class's first instance and short ones after, each distinct
// string once and references to it afterwards, runs of null array slots folded together.
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/serialization/NrbfValue.h"

namespace engine::nrbf {

// The graph cannot be written: a value that does not fit its member's declared type, an array of
// arrays, a lone surrogate as a char, or a size beyond the format's 32-bit counts.
class WriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws WriteError. Equal strings are written once, shared nodes once; cycles through shared nodes
// are written as the references they are.
std::vector<uint8_t> Write(const ClassValue& root);

}  // namespace engine::nrbf
