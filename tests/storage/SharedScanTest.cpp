// A register read by parts on the workers (RecordFile::forEachShared). These
// tests start no child process: they also run under ThreadSanitizer.
#include "storage/RecordFile.h"
#include "storage/layouts/CustomerLayout.h"

#include "support/Harness.h"
#include "support/SharedScans.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace storage;
using testing_support::ScanParts;

namespace {

// Fixture for the shared-scan tests: every test works on one customer register inside the harness
// folder.
class SharedScan : public testing_support::HarnessTest {
protected:
    QString path() const { return h.file(QStringLiteral("Clienti.wqk")); }

    // A register of `count` customers "R 0000", "R 0001"...
    void writeCustomers(int count)
    {
        // The file is removed first so that each count starts from an empty register; otherwise
        // the records of the previous count in the loop would still be there.
        QFile::remove(path());
        RecordFile file;
        ASSERT_TRUE(file.ApriArchivio(path(), TSchedaCliente));
        for (int i = 0; i < count; ++i) {
            Record r(TSchedaCliente);
            // The name is the index padded to four decimal digits with zeros: i = 7 gives "R
            // 0007".
            r.setText(u"Cliente", QStringLiteral("R %1").arg(i, 4, 10, QChar(u'0')));
            ASSERT_TRUE(file.append(r));
        }
        file.close();
    }
};

// Scan positions start at 1, so position 1 gives "R 0000" and position 1000 gives "R 0999".
QString customerAt(qint64 position) { return QStringLiteral("R %1").arg(position - 1, 4, 10, QChar(u'0')); }

TEST_F(SharedScan, EveryRecordIsHandedOnceInFileOrderWholeAndInParts)
{
    // With inParts false the test expects a single part for every count; with true it expects
    // kMostParts parts unless the register is empty.
    for (const bool inParts : {false, true}) {
        ScanParts scan(inParts);
        for (const int count : {0, 1, 7, 8, 9, 1000}) {
            SCOPED_TRACE(testing::Message() << (inParts ? "in parts, " : "whole, ") << count << " records");
            writeCustomers(count);
            RecordFile file;
            ASSERT_TRUE(file.ApriArchivio(path(), TSchedaCliente));
            int parts = 0;
            std::vector<std::vector<qint64>> seen;
            std::atomic<int> wrongNames{0};
            EXPECT_TRUE(file.forEachShared(
                [&](int n, qint64 records) {
                    parts = n;
                    EXPECT_EQ(records, count);
                    seen.resize(static_cast<std::size_t>(n));
                },
                [&](int part, qint64 position, const RecordView& r) {
                    // Each part writes only its own entry.
                    seen[static_cast<std::size_t>(part)].push_back(position);
                    if (r.text(u"Cliente") != customerAt(position))
                        ++wrongNames;
                }));
            // One record handed in parts still gives kMostParts parts, most of them empty; only an
            // empty register gives a single part.
            EXPECT_EQ(parts, !inParts || count == 0 ? 1 : RecordFile::kMostParts);
            EXPECT_EQ(wrongNames, 0);
            // The parts one after the other are the file in order.
            std::vector<qint64> all;
            for (const std::vector<qint64>& part : seen)
                all.insert(all.end(), part.begin(), part.end());
            // If the parts are put one after the other they must hold each position exactly once,
            // from 1 up to count.
            ASSERT_EQ(all.size(), std::size_t(count));
            for (int i = 0; i < count; ++i)
                EXPECT_EQ(all[std::size_t(i)], i + 1);

            // A part whose each() returns false stops there; the others go on.
            if (count < 1000)
                continue;
            std::vector<int> visited(static_cast<std::size_t>(parts));
            EXPECT_TRUE(file.forEachShared([](int, qint64) {},
                                           [&](int part, qint64, const RecordView&) {
                                               // Returns false only in part 0, on its tenth record
                                               // (the increment makes 10, and 10 < 10 fails); every
                                               // other part always returns true.
                                               return ++visited[static_cast<std::size_t>(part)] < 10 || part != 0;
                                           }));
            EXPECT_EQ(visited[0], 10);
            for (int p = 1; p < parts; ++p)
                EXPECT_EQ(visited[std::size_t(p)], count / parts) << p;
        }
    }
}

TEST_F(SharedScan, AnExceptionOfAPartReachesTheCallerOnceNoPartReads)
{
    writeCustomers(4000);
    ScanParts scan(true);
    RecordFile file;
    ASSERT_TRUE(file.ApriArchivio(path(), TSchedaCliente));
    // The part that throws, and after how many of its records (-1: start throws).
    const struct {
        const char* name;
        int part;
        int after;
    } cases[] = {
        {"start", 0, -1},
        {"the first part, at once", 0, 0},
        {"a middle part, midway", RecordFile::kMostParts / 2, 200},
        {"the last part, at its last record", RecordFile::kMostParts - 1, 4000 / RecordFile::kMostParts - 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // reading counts record callbacks still running; handed counts every record handed so far,
        // in all parts.
        std::atomic<int> reading{0};
        std::atomic<int> handed{0};
        std::vector<int> perPart(RecordFile::kMostParts);
        try {
            (void)file.forEachShared(
                [&](int, qint64) {
                    if (c.after < 0)
                        throw std::runtime_error("start");
                },
                [&](int part, qint64, const RecordView&) {
                    ++reading;
                    int& mine = perPart[static_cast<std::size_t>(part)];
                    // The part's own counter is compared before it is raised: after 0 throws on
                    // the first record, after 200 on the 201st.
                    const bool throws = part == c.part && mine == c.after;
                    ++mine;
                    ++handed;
                    // The others take a while: a part still reading once the
                    // caller has the exception would be seen.
                    if (!throws && handed % 50 == 0)
                        std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    // Lowered before the throw, so the throwing callback is not counted as still
                    // reading.
                    --reading;
                    if (throws)
                        throw std::runtime_error("part");
                });
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(reading, 0);
            EXPECT_STREQ(e.what(), c.after < 0 ? "start" : "part");
        }
        EXPECT_EQ(reading, 0);
        if (c.after < 0) {
            // When the start callback throws, no record reaches any part.
            EXPECT_EQ(handed, 0);
        }
    }

    // The test hook: a part that throws as one whose memory cannot grow,
    // before it reads a record.
    {
        testing_support::ThrowingScanPart failing(3);
        std::atomic<int> inPart3{0};
        EXPECT_THROW((void)file.forEachShared([](int, qint64) {},
                                              [&](int part, qint64, const RecordView&) {
                                                  if (part == 3)
                                                      ++inPart3;
                                              }),
                     std::bad_alloc);
        // Part 3 never reached the record callback.
        EXPECT_EQ(inPart3, 0);
    }

    // The file and the workers read on.
    std::atomic<qint64> sum{0};
    EXPECT_TRUE(
        file.forEachShared([](int, qint64) {}, [&](int, qint64 position, const RecordView&) { sum += position; }));
    // The sum of positions 1 to 4000 is 4000 × 4001 / 2 = 8,002,000, so every record was read once
    // after the failures.
    EXPECT_EQ(sum, qint64(4000) * 4001 / 2);
}

}  // namespace
