#pragma once
// A register read in parts on threads of their own even when it is small: a
// test runs once read whole and once read by parts (as large registers are)
// and expects the same list, sums and messages.
//
//   for (const bool parts : {false, true}) {
//       testing_support::ScanParts scan(parts);
//       ...
//   }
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

}  // namespace testing_support
