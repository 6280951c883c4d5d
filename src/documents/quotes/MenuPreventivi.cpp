/*
 * Builds the design of the documents archive menu and hands it to ArchiveMenu, which builds and
 * runs it. The design holds the menu's name, title, info text, picture and colour, the three year
 * blocks from the header, and the keys that lead to other windows.
 */
#include "documents/quotes/MenuPreventivi.h"

namespace documents {

namespace {

// Each key leads to a window. "avvio" leads back to the main menu, and the others match the last
// field of the archive blocks.
constexpr ui::MenuDestination kDestinations[] = {
    {"avvio", "frmAvvio"},
    {"preventivi", "frmPreventivi"},
    {"ndc", "frmNDC"},
    {"ddt", "frmDDT"},
};

ArchiveMenuDesign design()
{
    ArchiveMenuDesign d;
    d.variable = QStringLiteral("frmMenuPreventivi");
    d.title = QStringLiteral(" Corvesta 2.0 - Emissione Preventivi, Note di Credito e Documenti di Trasporto");
    d.info = QStringLiteral(
        "In questo ambiente è possibile emettere preventivi, note di credito e documenti di trasporto per i propri "
        "Clienti.");
    d.picture = ui::Picture::Documents;
    d.colour = QColor(0x4F, 0x6D, 0x8A);
    d.blocks = kArchiveBlocks;
    d.destinations = kDestinations;
    return d;
}

}  // namespace

TfrmMenuPreventivi::TfrmMenuPreventivi(QWidget* parent) : ArchiveMenu(design(), parent) {}

}  // namespace documents
