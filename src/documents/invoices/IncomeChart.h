#pragma once
// The chart of monthly income: one series of values, each with its label and
// colour, drawn as bars with a three-dimensional look or as a pie, with a
// title, a foot, the values written on the chart and a legend at the bottom.
// One painting routine draws it wherever it goes: the window, the printer
// page, an image.
#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <vector>

class QPainter;

namespace documents {

enum class SeriesType { Bar, Pie };

struct ChartPoint {
    double value = 0;
    QString label;
    QColor colour;
};

struct ChartLook {
    QString title;
    QColor titleColour;
    QString foot;
    QColor footColour;
    QString legendTitle;
    SeriesType type = SeriesType::Bar;
    bool view3D = true;
    bool orthogonal = true;  // the depth drawn straight up and to the right
};

// Paints the chart into `area` of the painter's device; every length follows
// the size of `area`, so the window, the page and an image look alike.
void paintChart(QPainter& painter, const QRectF& area, const ChartLook& look, const std::vector<ChartPoint>& points);

// The chart as a control (`ChartStats`): its series `Series1` and its look.
class IncomeChart : public QWidget {
    Q_OBJECT
public:
    IncomeChart(QWidget* parent, const ChartLook& look);

    // The series: cleared, then given its points in order.
    void clear();
    void addPoint(double value, const QString& label, const QColor& colour);
    const std::vector<ChartPoint>& points() const { return points_; }

    // The same points drawn as another type of series.
    void changeSeriesType(SeriesType type);
    void setView3D(bool on);
    void setOrthogonal(bool on);
    const ChartLook& look() const { return look_; }

    // The chart drawn on an image of `size` (white background).
    QImage image(QSize size) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ChartLook look_;
    std::vector<ChartPoint> points_;
};

}  // namespace documents
