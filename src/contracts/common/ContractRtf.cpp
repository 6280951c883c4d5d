#include "contracts/common/ContractRtf.h"

#include "core/Text.h"
#include "ui/Windows.h"

namespace contracts {

QString underscores(int count) { return QString(count, u'_'); }

QStringList signature(const char* who)
{
    return {QStringLiteral("\\par ") + QLatin1String(who), QStringLiteral("\\par"),
            QStringLiteral("\\par ") + underscores(42), QStringLiteral("\\par FIRMA")};
}

void writeContractDocument(QWidget* parent, const QString& editorVariable, const ui::RtfDocument& document,
                           QStringList (*fragments)(const ContractValues&))
{
    const QWidget* editor = ui::window(editorVariable);
    if (!editor)
        return;
    ui::EsportazioneRTF(parent, document, [&] { return fragments(ContractValues(editor)); });
}

}  // namespace contracts
