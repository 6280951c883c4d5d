#include "registers/customers/ExpClienti.h"

#include "registers/customers/CustomerTables.h"

namespace registers {

namespace {

ui::ExportWindowSpec exportSpec()
{
    ui::ExportWindowSpec spec;
    spec.title = QStringLiteral(" Esporta archivio Clienti in Microsoft Excel");
    spec.source = customerSource();
    spec.sheet = customerExport();
    spec.helpTitle = QStringLiteral("Esportazione archivio Clienti in Microsoft Excel.");
    spec.helpText = QStringLiteral(
        "Il pulsante Esporta consente di esportare i dati dei Clienti in archivio in un foglio di lavoro che può "
        "essere aperto con qualsiasi programma di fogli di calcolo in grado di leggere il formato di Microsoft "
        "Excel.\r\n\r\n"
        "Dopo aver aperto questa finestra è sufficiente fare clic sull'icona Esporta: il file viene creato subito e "
        "viene aperto nel programma di fogli di calcolo rispondendo Sì alla domanda che segue.\r\n\r\n"
        "Il file ottenuto può quindi essere salvato in qualsiasi cartella e con qualsiasi nome.");
    return spec;
}

}  // namespace

TfrmExpClienti::TfrmExpClienti(QWidget* owner) : ui::ExportWindow(owner, exportSpec()) {}

}  // namespace registers
