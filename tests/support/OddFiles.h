#pragma once
// What may lie where the program expects one of its files in a damaged or
// tampered program folder: none of these may be read, waited on or replaced.
#include <QString>

#include <vector>

namespace testing_support {

struct OddFile {
    const char* what;
    // Puts the odd thing at `path`, in place of whatever was there; false when it could not.
    bool (*make)(const QString& path);
};

// A directory, a FIFO (opening it for reading would wait for a writer), and a
// link to /dev/zero (reading it would never end).
const std::vector<OddFile>& oddFiles();

}  // namespace testing_support
