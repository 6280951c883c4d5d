#pragma once
// A register read in parts on threads of their own even when it is small: a
// test runs once read whole and once read by parts (as large registers are)
// and expects the same list, sums and messages.
//
//   for (const bool parts : {false, true}) {
//       testing_support::ScanParts scan(parts);
//       ...
//   }
//
// A part that throws, as a part whose memory cannot grow does:
//
//   testing_support::ScanParts scan(true);
//   testing_support::ThrowingScanPart failing(2);
#include "storage/RecordFile.h"

namespace testing_support {

class ScanParts {
public:
    // `parts`: every record a part of its own (as many parts as a scan takes).
    explicit ScanParts(bool parts) { storage::setScanPartBytesForTesting(parts ? 1 : 0); }
    ~ScanParts() { storage::setScanPartBytesForTesting(0); }
    ScanParts(const ScanParts&) = delete;
    ScanParts& operator=(const ScanParts&) = delete;
};

// Part `part` of every shared scan throws std::bad_alloc before it reads a
// record, while this lives.
class ThrowingScanPart {
public:
    explicit ThrowingScanPart(int part) { storage::setScanPartThrowingForTesting(part); }
    ~ThrowingScanPart() { storage::setScanPartThrowingForTesting(-1); }
    ThrowingScanPart(const ThrowingScanPart&) = delete;
    ThrowingScanPart& operator=(const ThrowingScanPart&) = delete;
};

}  // namespace testing_support
