#pragma once
// What the tests of both kinds of contract do alike to a contract editor made
// fresh for each test (EditorTest): open a year's archive from the start panel,
// write keys of the settings file, give every text field a value that names
// it, and read back which of those values a written document carries.
#include "app/Settings.h"
#include "storage/IniFile.h"
#include "support/EditorFixture.h"
#include "support/Records.h"

#include <QByteArray>
#include <QLineEdit>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

namespace testing_support {

template <class Editor>
class ContractTest : public EditorTest<Editor> {
protected:
    using EditorTest<Editor>::EditorTest;

    // Types the year and presses Apri.
    void open(const QString& year = QStringLiteral("2025"))
    {
        find<QLineEdit>(this->editor.get(), QStringLiteral("txtAnno"))->setText(year);
        this->press("btnApri");
    }
    void writeSettings(const QString& section, std::initializer_list<std::pair<const char*, const char*>> keys)
    {
        storage::IniFile settings(app::settingsPath());
        for (const auto& [key, value] : keys)
            settings.setValue(section, QString::fromUtf8(key), QString::fromUtf8(value));
        ASSERT_TRUE(settings.release());
    }
    // Every control of the record gets "Zz" and its name ("ZzCliente").
    void fillEveryField()
    {
        for (const storage::Field& f : this->editor->kind().layout.fields()) {
            const QString control = controlName(f);
            if (control.startsWith(QLatin1String("txt")))
                this->set(control.toLatin1().constData(), QStringLiteral(" Zz") + control.mid(3) + u' ');
        }
    }
};

// The controls whose values fillEveryField gave ("ZzCliente": "txtCliente") that
// `text` carries, in the order they appear.
inline QStringList insertedControls(const QByteArray& text)
{
    QStringList inserted;
    const QRegularExpression value(QStringLiteral("Zz[A-Za-z]+"));
    for (const QRegularExpressionMatch& m : value.globalMatch(QString::fromLatin1(text)))
        inserted << QStringLiteral("txt") + m.captured().mid(2);
    return inserted;
}

}  // namespace testing_support
