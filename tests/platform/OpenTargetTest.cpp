#include "platform/OpenTarget.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

using testing_support::HarnessTest;

namespace {

TEST(OpenTarget, HandsAHostilePathOverAsOneLocalFile)
{
    const QString path = QStringLiteral("/tmp/a \"b\" $(touch x) `id` ; rm -rf ~ 'c'.pdf");
    const QUrl url = platform::urlForOpen(u'"' + path + u'"');
    EXPECT_TRUE(url.isLocalFile());
    EXPECT_EQ(url.toLocalFile(), path);
}

TEST(OpenTarget, KeepsLinksAsLinks)
{
    const struct {
        const char* caller;
        const char* url;
    } cases[] = {
        {"\"mailto:mario.rossi@example.com\"", "mailto:mario.rossi@example.com"},
        {"https://www.example.com/corvesta", "https://www.example.com/corvesta"},
        {"www.example.com", "https://www.example.com"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caller);
        EXPECT_EQ(platform::urlForOpen(QString::fromUtf8(c.caller)).toString(), QString::fromUtf8(c.url));
    }
}

TEST(OpenTarget, StripsOnlyEnclosingQuotes)
{
    EXPECT_EQ(platform::stripEnclosingQuotes(QStringLiteral("\"a\"b\"")), QStringLiteral("a\"b"));
    EXPECT_EQ(platform::stripEnclosingQuotes(QStringLiteral("\"abc")), QStringLiteral("\"abc"));
    EXPECT_EQ(platform::stripEnclosingQuotes(QStringLiteral("\"")), QStringLiteral("\""));
}

TEST_F(HarnessTest, OpenReachesTheOpenerUnchanged)
{
    platform::TMisc::Open(QStringLiteral("\"/x/Guida.pdf\""));
    ASSERT_EQ(h.opener.opened.size(), 1);
    EXPECT_EQ(h.opener.opened[0], QStringLiteral("\"/x/Guida.pdf\""));
}

}  // namespace
