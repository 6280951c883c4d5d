/*
 * Shared tables that describe customer records for other windows. They cover the list source, the
 * two summary lines (notes or pending issues last), the ten search criteria, the spreadsheet
 * export and the province codes. They also hold the fill table that says which controls receive
 * which fields when a customer is recalled into the editor, a booking, a commercial document or a
 * contract. Each table is a function-local static, built on first call and returned by reference.
 */
#include "registers/customers/CustomerTables.h"

#include "storage/layouts/CustomerLayout.h"

namespace registers {

using ui::fld;

namespace {

// A write of the field into the control of the same name ("Sesso" -> "txtSesso").
ui::FillWrite same(const char* field) { return {QStringLiteral("txt") + QLatin1String(field), {fld(field)}}; }

// Used where the target control's name does not follow the "txt" plus field pattern, such as
// "txtViaCliente" for IndirizzoRes.
ui::FillWrite into(const char* control, const char* field) { return {QLatin1String(control), {fld(field)}}; }

// Eight writes shared by quotes, invoices, delivery notes and credit notes. The name goes to
// txtCliente; address, tax data and payment go to controls with the "Cliente" suffix or to
// txtPagamento.
std::vector<ui::FillWrite> documentWrites()
{
    return {same("Cliente"),
            into("txtViaCliente", "IndirizzoRes"),
            into("txtCapCliente", "CapRes"),
            into("txtCittaCliente", "ComuneRes"),
            into("txtProvCliente", "ProvRes"),
            into("txtCodFiscCliente", "CodFisc"),
            into("txtIvaCliente", "PartitaIva"),
            into("txtPagamento", "Estremi")};
}

// Eleven personal and residence fields, plus the six licence fields when `licence` is true, then
// the payment method last. That gives 18 writes with the licence and 12 without.
std::vector<ui::FillWrite> contractWrites(bool licence)
{
    std::vector<ui::FillWrite> writes{same("Cliente"),  same("Sesso"),      same("IndirizzoRes"), same("ComuneRes"),
                                      same("ProvRes"),  same("CapRes"),     same("CodFisc"),      same("Recapito"),
                                      same("DataNasc"), same("ComuneNasc"), same("ProvNasc")};
    if (licence) {
        for (const char* field : {"TipoPat", "NumPat", "EnteRil", "DataRil", "DataSca", "Conducente"})
            writes.push_back(same(field));
    }
    writes.push_back(into("txtPagamento", "Estremi"));
    return writes;
}

// Name, preferred contact ("Tel."), municipality, then `last` unpadded.
ui::RigaRiepilogo lineEndingWith(const char* last)
{
    // The first three parts have widths 30, 20 and 25. The final part has no width, so the note or
    // issue text runs to the end of the line.
    return ui::RigaRiepilogo(storage::TSchedaCliente, {
                                                          {"", {fld("Cliente")}, 30},
                                                          {"  Tel. ", {fld("Recapito")}, 20},
                                                          {"  Città: ", {fld("ComuneRes")}, 25},
                                                          {"  ", {fld(last)}},
                                                      });
}

}  // namespace

// The third member is left empty for customers.
ui::ListSource customerSource()
{
    return {storage::TSchedaCliente, QString::fromLatin1(storage::kCustomerFileName), {}};
}

const ui::RigaRiepilogo& customerLine()
{
    static const ui::RigaRiepilogo line = lineEndingWith("Note");
    return line;
}

const ui::RigaRiepilogo& callBackLine()
{
    static const ui::RigaRiepilogo line = lineEndingWith("Questioni");
    return line;
}

const std::vector<ui::Criterion>& customerCriteria()
{
    // Ten criteria, each naming a search control, its label and the field it filters.
    static const std::vector<ui::Criterion> criteria{
        {"txtCliente", "Cognome e nome Cliente:", "Cliente"},
        {"txtComuneRes", "Comune di residenza:", "ComuneRes"},
        {"txtPartitaIva", "Partita IVA:", "PartitaIva"},
        {"txtCodFisc", "Codice fiscale:", "CodFisc"},
        {"txtTelCasa", "Tel. casa:", "TelCasa"},
        {"txtTelCel", "Tel. cellulare:", "TelCel"},
        {"txtNumPat", "Numero patente:", "NumPat"},
        {"txtConducente", "Conducente supplementare:", "Conducente"},
        {"txtQuestioni", "Questioni in sospeso:", "Questioni"},
        {"txtNote", "Note:", "Note"},
    };
    return criteria;
}

const ui::FillTable& ImportaDatiCliente()
{
    // The immediately invoked lambda builds all eight keys once. "clienti" reloads the whole
    // record; every other key writes only the listed fields into named controls.
    static const ui::FillTable table = [] {
        std::vector<ui::FillKey> keys{
            {"clienti", "frmClienti", ui::FillKey::WholeRecord, {}},
            {"prenotazioni",
             "frmPrenotazioni",
             ui::FillKey::Controls,
             {same("Cliente"), same("CodFisc"), same("Recapito"), same("TelCel"), same("Email")}},
        };
        const std::pair<const char*, const char*> documents[] = {
            {"preventivi", "frmPreventivi"}, {"fatture", "frmFatture"}, {"ddt", "frmDDT"}, {"ndc", "frmNDC"}};
        for (const auto& [key, window] : documents)
            keys.push_back({key, window, ui::FillKey::Controls, documentWrites()});
        // The "contrattinsc" key gets the licence fields and "contrattincc" does not; otherwise
        // the two contracts receive the same fields.
        keys.push_back({"contrattinsc", "frmContrattiNSC", ui::FillKey::Controls, contractWrites(true)});
        keys.push_back({"contrattincc", "frmContrattiNCC", ui::FillKey::Controls, contractWrites(false)});
        return ui::FillTable(storage::TSchedaCliente, keys);
    }();
    return table;
}

const ui::SpreadsheetDesign& customerExport()
{
    // Twenty-five columns. Each gives a header and a number, the pieces to write (combining
    // municipality and province with a space for birth and residence), then a second title and a
    // second number.
    static const ui::SpreadsheetDesign design{
        "Clienti.xls",
        "Riepilogo Clienti",
        {
            {"Cognome e nome Cliente", 250, {fld("Cliente")}, "Cognome e nome Cliente", 250},
            {"Data di nascita", 120, {fld("DataNasc")}, "Data di nascita", 200},
            {"Comune / Stato estero di nascita",
             250,
             {fld("ComuneNasc"), " ", fld("ProvNasc")},
             "Comune di nascita",
             250},
            {"Recapito preferenziale", 200, {fld("Recapito")}, "Recapito preferenziale", 250},
            {"Indirizzo di residenza", 250, {fld("IndirizzoRes")}, "Indirizzo di residenza", 300},
            {"Comune di residenza", 250, {fld("ComuneRes"), " ", fld("ProvRes")}, "Comune di residenza", 250},
            {"Modalità di pagamento", 250, {fld("Estremi")}, "Modalità di pagamento", 250},
            {"Tel. casa", 200, {fld("TelCasa")}, "Tel. casa", 250},
            {"Tel. ufficio", 200, {fld("TelUff")}, "Tel. ufficio", 250},
            {"Tel. cellulare", 200, {fld("TelCel")}, "Tel. cellulare", 250},
            {"Fax", 200, {fld("Fax")}, "Fax", 250},
            {"E-mail", 250, {fld("Email")}, "E-mail", 250},
            {"Codice fiscale", 150, {fld("CodFisc")}, "Codice fiscale", 250},
            {"Partita IVA", 150, {fld("PartitaIva")}, "Partita IVA", 250},
            {"Carta di credito n.", 250, {fld("Carta")}, "Carta di credito n.", 300},
            {"Scadenza", 160, {fld("ScadeCarta")}, "Scadenza", 150},
            {"IBAN", 250, {fld("Iban")}, "IBAN", 300},
            {"Tipo patente", 160, {fld("TipoPat")}, "Tipo patente", 180},
            {"Numero patente", 250, {fld("NumPat")}, "Numero patente", 250},
            {"Ente di rilascio", 250, {fld("EnteRil")}, "Ente di rilascio", 250},
            {"Data di rilascio", 200, {fld("DataRil")}, "Data di rilascio", 200},
            {"Data di scadenza", 200, {fld("DataSca")}, "Data di scadenza", 200},
            {"Conducente supplementare", 250, {fld("Conducente")}, "Conducente supplementare", 250},
            {"Questioni in sospeso", 300, {fld("Questioni")}, "Questioni in sospeso", 300},
            {"Note", 350, {fld("Note")}, "Note", 300},
        }};
    return design;
}

const QStringList& provinceCodes()
{
    // Split on single spaces into two-letter codes. These feed the two province combo edits in the
    // customer editor.
    static const QStringList codes =
        QStringLiteral(
            "AG AL AN AO AP AQ AR AT AV BA BG BI BL BN BO BR BS BT BZ CA CB CE CH CI CL CN CO CR CS CT CZ EE EN FC FE FG "
            "FI FM FO FR GE GO GR IM IS KR LC LE LI LO LT LU MB MC MD ME MI MN MO MS MT NA NO NU OG OR OT PA PC PD PE PG "
            "PI PN PO PR PT PU PV PZ RA RC RE RG RI RM RN RO SA SI SO SP SR SS SV TA TE TN TO TP TR TS TV UD VA VB VC VE "
            "VI VR VT VV")
            .split(u' ');
    return codes;
}

}  // namespace registers
