#pragma once
// What the whole program holds, for the tests that create it as main does:
// its long-lived windows, and the main menu's areas with the window each opens.

namespace testing_support {

inline constexpr const char* kLongLivedWindows[] = {
    "frmPassword",
    "frmCambiaPassword",
    "frmAvvio",
    "frmMenuContratti",
    "frmMenuPreventivi",
    "frmMenuFatture",
    "frmMenuRiepilogo",
    "frmClienti",
    "frmFlotta",
    "frmTariffario",
    "frmPrenotazioni",
    "frmMulte",
    "frmScadenzario",
    "frmContrattiNSC",
    "frmContrattiNCC",
    "frmPreventivi",
    "frmDDT",
    "frmNDC",
    "frmFatture",
    "frmStatistiche",
};

struct MenuArea {
    const char* area;    // the name both pictures of the area end with
    const char* target;  // the window they open
};

inline constexpr MenuArea kMenuAreas[] = {
    {"Clienti", "frmClienti"},
    {"Automezzi", "frmFlotta"},
    {"Tariffario", "frmTariffario"},
    {"Prenotazioni", "frmPrenotazioni"},
    {"Disponibilita", "frmMenuRiepilogo"},
    {"Contratti", "frmMenuContratti"},
    {"Preventivi", "frmMenuPreventivi"},
    {"Fatture", "frmMenuFatture"},
    {"Multe", "frmMulte"},
    {"Scadenzario", "frmScadenzario"},
};

}  // namespace testing_support
