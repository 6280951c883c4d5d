#pragma once
// Draws laid-out report pages on any QPainter device at that device's own
// resolution: printer, PDF writer, print preview or picture.
#include "platform/report/ReportModel.h"

#include <QPointF>

class QPainter;
class QPagedPaintDevice;

namespace platform::report {

// The device's resolution and where the printable area's top-left corner lies
// in the painter's coordinates (pixels).
struct DeviceGeometry {
    double dpiX = 96;
    double dpiY = 96;
    QPointF origin;
};

// Draws one page. The painter's state is left as it was found.
void paintPage(QPainter& painter, const Page& page, const DeviceGeometry& geometry);

// Gives a paged device the template's paper, orientation and margins and
// returns its geometry. Where the device paints from another corner (a
// printer's unprintable edge, margins it rounds), the origin makes up the
// difference so every object still lands at its place on the paper.
DeviceGeometry preparePagedDevice(QPagedPaintDevice& device, const Template& tpl, QPageLayout::Orientation orientation);

}  // namespace platform::report
