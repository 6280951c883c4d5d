/*
 * Fills in the invoice menu's design (title, text, picture, colour, the header's one archive block
 * and one chart choice, and three destinations) and hands it to ArchiveMenu, which builds the
 * window; the three lists are constexpr arrays at namespace scope, so they outlive design().
 */
#include "documents/invoices/MenuFatture.h"

namespace documents {

namespace {

constexpr ArchiveBlock kBlocks[] = {kInvoiceArchive};
constexpr MenuChoice kChoices[] = {kIncomeChart};
constexpr ui::MenuDestination kDestinations[] = {
    {"avvio", "frmAvvio"},
    {"fatture", "frmFatture"},
    {"statistiche_fat", "frmStatistiche"},
};

ArchiveMenuDesign design()
{
    ArchiveMenuDesign d;
    d.variable = QStringLiteral("frmMenuFatture");
    d.title = QStringLiteral(" Corvesta 2.0 - Emissione Fatture");
    d.info = QStringLiteral(
        "In questo ambiente è possibile emettere fatture per i propri Clienti e visualizzare grafici statistici "
        "degli incassi mensili.");
    d.picture = ui::Picture::Invoice;
    d.colour = QColor(0xB5, 0x47, 0x2F);
    d.blocks = kBlocks;
    d.choices = kChoices;
    d.destinations = kDestinations;
    return d;
}

}  // namespace

TfrmMenuFatture::TfrmMenuFatture(QWidget* parent) : ArchiveMenu(design(), parent) {}

}  // namespace documents
