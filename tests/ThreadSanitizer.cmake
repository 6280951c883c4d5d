# The suites run under ThreadSanitizer (CORVESTA_TSAN, the tree build/tsan that
# `make test` and `make tsan` build and run): every suite that shares work
# among threads (reads a register by parts, testing_support::ScanParts; sorts
# or measures a long list; writes a spreadsheet block aside). A suite that
# comes to share work joins the list. Only the test files that define a listed
# suite's tests are compiled there (tests/CMakeLists.txt), and a name that
# matches no suite or test fails the listing (tests/Suites.cmake). Any report
# of the sanitizer fails the suite; its options and suppressions are in
# tests/support/SanitizerOptions.cpp.
#
# ThreadSanitizer breaks in a process that forks once it has threads, and the
# workers are never ended: nothing run here starts a child process (pdftotext,
# a second workstation as a process, a stand-in program; the test support
# fails a test that tries, support/ThreadSanitizer.h). Such a test goes into
# a suite of its own, or into CORVESTA_TSAN_LEFT_OUT.
set(CORVESTA_TSAN_SUITES
    core.Workers
    storage.SharedScan
    storage.WholeRecordsAmongThreads
    storage.SaveFirstAmongThreads
    ui.SummaryLine
    ui.SpreadsheetExport
    ui.TextGrid
    ui.ListPanel
    registers.CustomerLists
    registers.CustomerExport
    registers.ScheduleExports
    registers.BookingSummaries
    registers.PeriodMenu
    documents.InvoiceSummary
    documents.Statistiche)

# Tests of those suites left out: they print and read the PDF back with
# pdftotext, a child process.
set(CORVESTA_TSAN_LEFT_OUT
    registers.CustomerLists.TheListPrintoutHasTheTitleAndEveryLineInListOrder
    registers.CustomerLists.TheCallBackListShowsTheFlaggedCustomersWithTheirPendingIssues
    documents.InvoiceSummary.AnArchiveWithoutDatedInvoicesShowsNothingAndPrintsTheTotalsOnly
    documents.InvoiceSummary.ThePrintoutListsTheInvoicesAndTheirTotals
    documents.Statistiche.ThePrintedPageCarriesTheChartAndAFailedJobIsReported)
