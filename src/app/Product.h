#pragma once
// The product's name and addresses, defined once for every window that shows
// or opens them, and the e-mail links built from them.
#include <QString>
#include <QUrl>

class QWidget;

namespace app {

// The product as window titles name it.
inline const QString kProductName = QStringLiteral("Corvesta 2.0");
// The product's web page (main menu and presentation window).
inline const QString kWebAddress = QStringLiteral("https://www.example.com/corvesta");
// The support e-mail address (information window).
inline const QString kSupportAddress = QStringLiteral("supporto.corvesta@example.com");

// The password the delivered store (src/resources/store/unins000.dll, written by
// scripts/make_password_store.c) holds; the access window names it.
inline const QString kInitialPassword = QStringLiteral("corvesta");

// A "mailto:" link to `address` with an optional subject and body. Every value is
// percent-encoded (blanks, accented letters, "&", "=", "#", "+", "%"), so the
// mail program receives exactly these texts.
QUrl mailtoLink(const QString& address, const QString& subject = {}, const QString& body = {});

// Opens a new message: the link goes to the desktop as a link (platform::openLink),
// which warns over `parent` when it cannot.
void openMail(const QUrl& link, QWidget* parent);

// The information window's link: subject "Software Corvesta 2.0" and the opening
// line of the request.
QUrl supportMailLink();

}  // namespace app
