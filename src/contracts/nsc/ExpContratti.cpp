/*
 * An export window whose whole design comes from nscLists().exporter().
 */
#include "contracts/nsc/ExpContratti.h"

#include "contracts/nsc/NscLists.h"

namespace contracts {

TfrmExpContratti::TfrmExpContratti(QWidget* owner) : ui::ExportWindow(owner, nscLists().exporter()) {}

}  // namespace contracts
