#include "registers/rates/TrovaTariffa.h"

namespace registers {

namespace {

QString rowControl(const char* base, int row) { return QString::asprintf("%s%02d", base, row); }

// The item rows of the four commercial documents: key prefix and editor.
struct DocumentKind {
    const char* prefix;
    const char* window;
};
constexpr DocumentKind kDocuments[] = {
    {"pre_art_", "frmPreventivi"},
    {"fat_art_", "frmFatture"},
    {"ddt_art_", "frmDDT"},
    {"ndc_art_", "frmNDC"},
};
constexpr int kRows = 30;

// The totals a document shows under its rows.
const char* const kDocumentTotals[] = {
    "txtTotImponibile", "txtTotImposta", "txtTotIva", "txtTotEsente", "txtTotFattura",
};

std::vector<RateFillWrite> contractWrites()
{
    return {
        {QStringLiteral("txtTariffa"), QStringLiteral("Tariffa")},
        {QStringLiteral("txtConteggio"), QStringLiteral("Conteggio")},
        {QStringLiteral("txtEccedenza"), QStringLiteral("Eccedenza")},
        {QStringLiteral("txtImporto"), QStringLiteral("Importo")},
        {QStringLiteral("txtCauzione"), QStringLiteral("Cauzione")},
        {QStringLiteral("txtAssicurazioni"), QStringLiteral("Assicurazioni")},
    };
}

std::vector<RateFillWrite> rowWrites(int row)
{
    std::vector<RateFillWrite> writes = {
        {rowControl("txtCodice", row), QStringLiteral("Codice")},
        {rowControl("txtDesc", row), QStringLiteral("Descrizione")},
        {rowControl("txtPrezzo", row), QStringLiteral("Importo")},
        {rowControl("txtImporto", row), QString()},
    };
    for (const char* total : kDocumentTotals)
        writes.push_back({QString::fromLatin1(total), QString()});
    return writes;
}

std::vector<RateFillKey> buildKeys()
{
    std::vector<RateFillKey> keys = {
        {QStringLiteral("tariffario"), QStringLiteral("frmTariffario"), true, {}},
        {QStringLiteral("contrattinsc"), QStringLiteral("frmContrattiNSC"), false, contractWrites()},
        {QStringLiteral("contrattincc"), QStringLiteral("frmContrattiNCC"), false, contractWrites()},
    };
    for (const DocumentKind& document : kDocuments) {
        for (int row = 1; row <= kRows; ++row)
            keys.push_back({rowControl(document.prefix, row), QString::fromLatin1(document.window), false,
                            rowWrites(row)});
    }
    return keys;
}

}  // namespace

const std::vector<RateFillKey>& rateFillKeys()
{
    static const std::vector<RateFillKey> keys = buildKeys();
    return keys;
}

const RateFillKey* findRateFill(const QString& key)
{
    for (const RateFillKey& k : rateFillKeys()) {
        if (k.key == key)
            return &k;
    }
    return nullptr;
}

}  // namespace registers
