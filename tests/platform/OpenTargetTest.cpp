#include "platform/OpenTarget.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

using testing_support::HarnessTest;

namespace {

TEST(OpenTarget, HandsAHostilePathOverAsOneLocalFile)
{
    const QString path = QStringLiteral("/tmp/a \"b\" $(touch x) `id` ; rm -rf ~ 'c'.pdf");
    const QUrl url = platform::fileUrl(u'"' + path + u'"');
    EXPECT_TRUE(url.isLocalFile());
    EXPECT_EQ(url.toLocalFile(), path);
}

TEST(OpenTarget, StripsOnlyEnclosingQuotes)
{
    EXPECT_EQ(platform::stripEnclosingQuotes(QStringLiteral("\"a\"b\"")), QStringLiteral("a\"b"));
    EXPECT_EQ(platform::stripEnclosingQuotes(QStringLiteral("\"abc")), QStringLiteral("\"abc"));
    EXPECT_EQ(platform::stripEnclosingQuotes(QStringLiteral("\"")), QStringLiteral("\""));
}

TEST_F(HarnessTest, AFileIsAlwaysOpenedAsALocalFileWhateverItsPathBeginsWith)
{
    const char* paths[] = {
        "/x/Guida.pdf",       "www.example.com",       "mailto:mario@example.com", "https://example.com/a.pdf",
        "HTTP://example.com", "Documenti/verbale.pdf", "file:///etc/passwd"};
    for (const char* p : paths) {
        SCOPED_TRACE(p);
        h.opener.urls.clear();
        const QString path = QString::fromUtf8(p);
        EXPECT_TRUE(platform::TMisc::Open(u'"' + path + u'"', nullptr));
        ASSERT_EQ(h.opener.urls.size(), 1);
        EXPECT_TRUE(h.opener.urls[0].isLocalFile());
        EXPECT_EQ(h.opener.urls[0].toLocalFile(), path);
    }
}

TEST_F(HarnessTest, LinksTheProgramBuiltStayLinks)
{
    const char* links[] = {"https://www.example.com/corvesta", "mailto:mario.rossi@example.com?subject=Prova%201"};
    for (const char* l : links) {
        SCOPED_TRACE(l);
        h.opener.urls.clear();
        const QUrl link(QString::fromUtf8(l), QUrl::StrictMode);
        platform::openLink(link);
        ASSERT_EQ(h.opener.urls.size(), 1);
        EXPECT_FALSE(h.opener.urls[0].isLocalFile());
        EXPECT_EQ(h.opener.urls[0], link);
    }
}

}  // namespace
