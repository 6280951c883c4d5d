/*
 * Builds the RTF text pieces that both extended contracts share, and runs the document writer over
 * the contract editor. Every fragment is a plain QString carrying RTF control words, with values
 * read from the editor through ContractValues. closingFragments puts the signatures, the approval
 * of the articles and the privacy notice in printed order. writeContractDocument looks up the
 * editor by its variable and gives EsportazioneRTF a builder that reads its values.
 */
#include "contracts/common/ContractRtf.h"

#include "core/Text.h"
#include "ui/Windows.h"

namespace contracts {

QString underscores(int count) { return QString(count, u'_'); }

QStringList signature(const char* who)
{
    // Each of the four entries begins with "\par", so each prints as its own paragraph; the third
    // is the 42-underscore rule.
    return {QStringLiteral("\\par ") + QLatin1String(who), QStringLiteral("\\par"),
            QStringLiteral("\\par ") + underscores(42), QStringLiteral("\\par FIRMA")};
}

QString customerParticulars(const ContractValues& v)
{
    // Each literal after a bold value begins with the blank that ends the "\b0" control word. So "
    // (" prints as one space and a bracket, and " ) il" prints a bracket right after the value.
    return v.bold("txtCliente") + t("  (denominato di seguito Cliente), nato a ") + v.bold("txtComuneNasc") + t("  (") +
           v.bold("txtProvNasc") + t(" ) il ") + v.bold("txtDataNasc") + t(" , sesso: ") + v.bold("txtSesso") +
           t(" , codice fiscale: ") + v.bold("txtCodFisc") + t(" , e residente a ") + v.bold("txtComuneRes") +
           t("  (") + v.bold("txtProvRes") + t(" ), CAP: ") + v.bold("txtCapRes") + t(" , in ") +
           v.bold("txtIndirizzoRes") + t(" , recapito telefonico: ") + v.bold("txtRecapito");
}

QStringList vehicleBullets(const ContractValues& v, const QString& opening)
{
    // Each bullet after the first starts with "\b0", which ends the bold value of the bullet
    // before it. The colour value stays bold, so whatever follows these fragments must switch bold
    // off.
    return {
        QStringLiteral("\\par") + opening + QStringLiteral(R"(    \bullet  Tipo:\b  )") + v("txtVeicolo"),
        QStringLiteral(R"(\par \b0    \bullet  Marca e modello:\b  )") + v("txtMarca"),
        QStringLiteral(R"(\par \lang2057\b0    \bullet  Targa:\b  )") + v("txtTarga"),
        QStringLiteral(R"(\par \b0    \bullet  Posti:\b  )") + v("txtPosti"),
        QStringLiteral(R"(\par \lang1040\b0    \bullet  Alimentazione:\b  )") + v("txtAlimentazione"),
        QStringLiteral(R"(\par \b0    \bullet  Colore:\b  )") + v("txtColore"),
    };
}

QString conditionsSentence()
{
    return QStringLiteral(
        "alle condizioni particolari e a quelle generali stese nei seguenti articoli, che gli "
        "interessati dichiarano di accettare e che potranno essere derogate solo con specifico "
        "accordo scritto tra le parti.");
}

QStringList closingFragments(const ContractValues& v, int articleCount, const QString& purposes)
{
    QStringList articles;
    // The numbers run from 1 to articleCount. For example, 3 gives "1, 2, 3"; zero or less gives
    // an empty list, and "gli artt. " is followed directly by ".".
    for (int i = 1; i <= articleCount; ++i)
        articles << QString::number(i);
    QStringList f;
    f << t(R"(\par Letto, confermato e sottoscritto.)");
    f << t(R"(\par)");
    f << signature("IL LOCATORE");
    f << t(R"(\par)");
    f << t(R"(\par Ai sensi degli artt. 1341 e ss. del Codice civile, il Cliente dichiara di aver letto attentamente )"
           R"(e di approvare e accettare tutti gli articoli del presente contratto e, specificatamente, gli artt. )") +
             articles.join(QStringLiteral(", ")) + t(".");
    f << t(R"(\par)");
    f << signature("IL CLIENTE");
    f << t(R"(\par)");
    // "\pard\qc\b" centres the heading in bold; the next fragment's "\pard\qj\b0" goes back to
    // justified, non-bold text.
    f << t(R"(\par \pard\qc\b TRATTAMENTO DEI DATI PERSONALI)");
    // purposes goes between "contratti di noleggio" and " Il trattamento", so it must carry its
    // own full stop. An empty purposes leaves the two sentences without one.
    f << t(R"(\par \pard\qj\b0 Ai sensi del D.Lgs. 30 giugno 2003, n. 196 (Codice in materia di protezione dei dati )"
           R"(personali), il Cliente dichiara di essere stato informato che i dati personali da lui forniti )"
           R"(formeranno oggetto di trattamento. Il Titolare del trattamento è )") +
             v.bold("txtPrivacy") +
             t(" . I dati sono raccolti e trattati per la conclusione e l'esecuzione dei contratti di noleggio") +
             purposes +
             t(" Il trattamento avviene con modalità idonee a garantire la sicurezza e la riservatezza dei dati. Il "
               "conferimento dei dati e il consenso al loro trattamento sono liberi, ma necessari per la stipula del "
               "contratto. In ogni momento il Cliente potrà ottenere l'aggiornamento, la rettifica o la cancellazione "
               "dei propri dati.");
    f << t(R"(\par)");
    f << signature("IL CLIENTE");
    return f;
}

void writeContractDocument(QWidget* parent, const QString& editorVariable, const ui::RtfDocument& document,
                           QStringList (*fragments)(const ContractValues&))
{
    // With no editor registered under that variable, nothing is written and no dialog opens.
    const QWidget* editor = ui::window(editorVariable);
    if (!editor)
        return;
    // The lambda captures editor and fragments by reference. They are valid only for the length of
    // this call, and the values are read when EsportazioneRTF runs the builder.
    ui::EsportazioneRTF(parent, document, [&] { return fragments(ContractValues(editor)); });
}

}  // namespace contracts
