#include "app/Product.h"

#include "platform/OpenTarget.h"

#include <QUrlQuery>

namespace app {

namespace {

// QUrlQuery encodes the delimiters of a query; "+" it leaves as it is, and some
// mail programs read it as a blank, so it travels encoded too.
QString queryValue(const QString& value)
{
    QString encoded = value;
    encoded.replace(u'%', QLatin1String("%25"));
    encoded.replace(u'+', QLatin1String("%2B"));
    return encoded;
}

}  // namespace

QUrl mailtoLink(const QString& address, const QString& subject, const QString& body)
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address);
    QUrlQuery query;
    if (!subject.isEmpty())
        query.addQueryItem(QStringLiteral("subject"), queryValue(subject));
    if (!body.isEmpty())
        query.addQueryItem(QStringLiteral("body"), queryValue(body));
    if (!query.isEmpty())
        url.setQuery(query);
    return url;
}

void openMail(const QUrl& link, QWidget* parent) { platform::openLink(link, parent); }

QUrl supportMailLink()
{
    return mailtoLink(kSupportAddress, QStringLiteral("Software ") + kProductName,
                      QStringLiteral("Salve, desidererei avere le seguenti informazioni sul software in oggetto:"));
}

}  // namespace app
