/*
 * Holds what the rental-contract lists share: the summary line of a contract, built for whichever
 * record layout is passed in, and the ten search criteria. Eight criteria are fixed here; each
 * kind of contract supplies the other two.
 */
#include "registers/ContractTables.h"

namespace registers {

using ui::fld;

// Seven segments, each a prefix, the parts to join and, for all but the total, a number. The first
// segment joins number and date as "N. <number> del <date>".
ui::RigaRiepilogo contractLine(storage::Layout layout)
{
    return ui::RigaRiepilogo(layout, {
                                         {"", {"N. ", fld("NumContratto"), " del ", fld("Data")}, 25},
                                         {"  ", {fld("Cliente")}, 30},
                                         {"  CF: ", {fld("CodFisc")}, 16},
                                         {"  DAL: ", {fld("DataInizio")}, 10},
                                         {"  AL: ", {fld("DataFine")}, 10},
                                         {"  Targa: ", {fld("Targa")}, 12},
                                         {"  Tot. € ", {fld("Totale")}},
                                     });
}

// The caller's two criteria are moved into the fifth and ninth places. Every other entry pairs a
// txt control and its caption with the record field of the same stem.
std::vector<ui::Criterion> contractCriteria(ui::Criterion fifth, ui::Criterion ninth)
{
    return {
        {QStringLiteral("txtNumContratto"), QStringLiteral("Contratto n."), QStringLiteral("NumContratto")},
        {QStringLiteral("txtData"), QStringLiteral("Data stipula:"), QStringLiteral("Data")},
        {QStringLiteral("txtCliente"), QStringLiteral("Cognome e nome Cliente:"), QStringLiteral("Cliente")},
        {QStringLiteral("txtCodFisc"), QStringLiteral("Codice fiscale:"), QStringLiteral("CodFisc")},
        std::move(fifth),
        {QStringLiteral("txtTariffa"), QStringLiteral("Tipologia tariffa:"), QStringLiteral("Tariffa")},
        {QStringLiteral("txtMarca"), QStringLiteral("Marca e modello veicolo:"), QStringLiteral("Marca")},
        {QStringLiteral("txtTarga"), QStringLiteral("Targa:"), QStringLiteral("Targa")},
        std::move(ninth),
        {QStringLiteral("txtNote"), QStringLiteral("Note:"), QStringLiteral("Note")},
    };
}

// The fifth criterion searches the additional driver and the ninth the defects found on return.
std::vector<ui::Criterion> nscContractCriteria()
{
    return contractCriteria(
        {QStringLiteral("txtConducente"), QStringLiteral("Conducente supplementare:"), QStringLiteral("Conducente")},
        {QStringLiteral("txtDifetti"), QStringLiteral("Difetti veicolo al rientro:"), QStringLiteral("Difetti")});
}

}  // namespace registers
