#pragma once
// Reads one object graph in the .NET binary-formatter stream format into the document model.
// Save files come from disk and may be truncated, corrupted or crafted, so every count is checked
// against what is left of the input and against the limits below before anything is allocated, and
// every failure comes back as an error text instead of an exception or a crash.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/serialization/NrbfResult.h"
#include "engine/serialization/NrbfValue.h"

namespace engine::nrbf {

// Far above what any of our saves needs (the largest, a full tracking queue, is about 3000 records),
// and low enough that a hostile file costs at most some tens of megabytes.
struct ReadLimits {
  size_t maxInputBytes = size_t{16} << 20;
  size_t maxObjects = size_t{1} << 20;      // records with an id: instances, arrays, strings, libraries
  size_t maxElements = size_t{1} << 20;     // member values and array slots in the whole stream
  size_t maxStringBytes = size_t{4} << 20;  // one string
  size_t maxTextBytes = size_t{64} << 20;   // all string text handed out, each reference a copy
  size_t maxDepth = 64;                     // instances and arrays nested below the root
};

// The root must be a class instance. Shared objects come back as shared nodes; a reference cycle,
// which the model cannot hold, is an error, as are record kinds our saves never contain (class
// records without member types, multi-dimensional arrays, Decimal, DateTime and TimeSpan values,
// remoting messages). Bytes after the end record are ignored: a save rewritten in place without
// truncation keeps the older, longer tail of its previous content.
Result<ClassValue> Read(std::span<const uint8_t> bytes, const ReadLimits& limits = {});

}  // namespace engine::nrbf
