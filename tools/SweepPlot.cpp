#include "SweepPlot.h"

#include "PlotAxis.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace dimmerlin {

namespace {

struct Series {
    const char* Name;
    QColor Colour;
    int ShadowMeasures::*Field;
};

// Drawn in this order, so the umbra's line lies on top where the lines meet.
const Series PlottedSeries[] = {
    {"shadow", QColor(200, 30, 30), &ShadowMeasures::ShadowWidth},
    {"penumbra (each)", QColor(40, 90, 200), &ShadowMeasures::PenumbraWidth},
    {"umbra", QColor(0, 0, 0), &ShadowMeasures::UmbraWidth},
};

QString Number(double value) {
    return QString::number(value, 'g', 10);
}

int InputOf(const MeasuredScene& scene, SceneInput input) {
    return scene.Scene[input];
}

QString AxisTitle(SceneInput input) {
    switch (input) {
    case SceneInput::Ds:
        return QStringLiteral("ds: distance from the plate to the screen");
    case SceneInput::Dl:
        return QStringLiteral("dl: distance from the lamp to the plate");
    case SceneInput::W2l:
        return QStringLiteral("w2l: half-width of the lamp");
    }
    return {};
}

QString Title(const MeasuredScene& first, SceneInput input) {
    QStringList fixed;
    for (const SceneInputInfo& info : SceneInputTable) {
        if (info.Input != input) {
            fixed << QStringLiteral("%1 %2")
                         .arg(QLatin1StringView(info.Name.data(), info.Name.size()))
                         .arg(first.Scene[info.Input]);
        }
    }
    return QStringLiteral("Shadow widths in pixels (%1)").arg(fixed.join(QStringLiteral(", ")));
}

} // namespace

QImage PlotSweep(const std::vector<MeasuredScene>& scenes, SceneInput input, int width,
                 int height) {
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull() || scenes.empty()) {
        return {};
    }
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(12);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const int line = metrics.height();

    // The inputs run left to right from the smallest value, whichever way the sweep stepped.
    const auto [lowest, highest] =
        std::minmax_element(scenes.begin(), scenes.end(), [&](const auto& a, const auto& b) {
            return InputOf(a, input) < InputOf(b, input);
        });
    const PlotAxis xAxis =
        SweepAxis(InputOf(*lowest, input), InputOf(*highest, input), std::max(2, width / 100));
    const double xLow = xAxis.Low, xHigh = xAxis.High;
    int largest = 0;
    for (const MeasuredScene& scene : scenes) {
        largest = std::max(largest, scene.Measures.ShadowWidth);
    }
    const double yStep = TickStep(largest, 5);
    const double yHigh = std::ceil(largest / yStep) * yStep;

    // The legend flows over as many rows under the title as the width needs.
    constexpr int legendLine = 24, legendGap = 6, legendSpacing = 18;
    std::vector<QPointF> legendPlaces;
    double legendX = 8;
    int legendRows = 1;
    for (const Series& series : PlottedSeries) {
        const double itemWidth =
            legendLine + legendGap + metrics.horizontalAdvance(QString::fromUtf8(series.Name));
        if (legendX > 8 && legendX + itemWidth > width - 8) {
            legendX = 8;
            ++legendRows;
        }
        legendPlaces.emplace_back(legendX, 8 + line * legendRows + line / 2.0);
        legendX += itemWidth + legendSpacing;
    }

    const QString yLabelWidest = Number(yHigh);
    const QRect plot(
        QPoint(metrics.horizontalAdvance(yLabelWidest) + line + 16, (1 + legendRows) * line + 16),
        QPoint(width - 24, height - 2 * line - 20));
    const auto toX = [&](double value) {
        return plot.left() + (value - xLow) / (xHigh - xLow) * plot.width();
    };
    const auto toY = [&](double value) { return plot.bottom() - value / yHigh * plot.height(); };

    // Grid, ticks and their labels.
    painter.setPen(QPen(QColor(225, 225, 225), 1));
    for (double y = 0; y <= yHigh + yStep / 2; y += yStep) {
        painter.drawLine(QPointF(plot.left(), toY(y)), QPointF(plot.right(), toY(y)));
    }
    for (const int x : xAxis.Ticks) {
        painter.drawLine(QPointF(toX(x), plot.top()), QPointF(toX(x), plot.bottom()));
    }
    painter.setPen(Qt::black);
    for (double y = 0; y <= yHigh + yStep / 2; y += yStep) {
        painter.drawLine(QPointF(plot.left() - 5, toY(y)), QPointF(plot.left(), toY(y)));
        const QRectF box(0, toY(y) - line, plot.left() - 8, 2 * line);
        painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, Number(y));
    }
    for (const int x : xAxis.Ticks) {
        painter.drawLine(QPointF(toX(x), plot.bottom()), QPointF(toX(x), plot.bottom() + 5));
        const QRectF box(toX(x) - 50, plot.bottom() + 6, 100, line);
        painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop, Number(x));
    }
    painter.drawRect(plot);

    // Axis titles and the chart's title. The x axis's title stands under the plot where it
    // fits, and under the whole picture where the plot is too narrow for it (at 320x200 it was
    // cut off at both ends).
    const QString xTitle = AxisTitle(input);
    const bool fitsUnderPlot = metrics.horizontalAdvance(xTitle) <= plot.width();
    painter.drawText(fitsUnderPlot ? QRectF(plot.left(), height - line - 8, plot.width(), line)
                                   : QRectF(0, height - line - 8, width, line),
                     Qt::AlignHCenter, xTitle);
    painter.save();
    painter.translate(4, plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-plot.height() / 2.0, 0, plot.height(), line), Qt::AlignHCenter,
                     QStringLiteral("pixels"));
    painter.restore();
    painter.drawText(QRectF(8, 6, width - 16, line), Qt::AlignLeft, Title(scenes.front(), input));

    for (std::size_t index = 0; index < std::size(PlottedSeries); ++index) {
        const Series& series = PlottedSeries[index];
        const QPointF place = legendPlaces[index];
        painter.setPen(QPen(series.Colour, 2));
        painter.drawLine(place, place + QPointF(legendLine, 0));
        painter.setPen(Qt::black);
        painter.drawText(place + QPointF(legendLine + legendGap, metrics.ascent() / 2.0 - 1),
                         QString::fromUtf8(series.Name));
    }

    // The lines, with a dot on each value when there are few enough to tell apart.
    painter.setClipRect(plot.adjusted(-3, -3, 3, 3));
    const bool dots = scenes.size() == 1 || plot.width() / static_cast<int>(scenes.size()) >= 8;
    for (const Series& series : PlottedSeries) {
        QPainterPath path;
        for (std::size_t index = 0; index < scenes.size(); ++index) {
            const QPointF point(toX(InputOf(scenes[index], input)),
                                toY(scenes[index].Measures.*series.Field));
            if (index == 0) {
                path.moveTo(point);
            } else {
                path.lineTo(point);
            }
        }
        painter.setPen(QPen(series.Colour, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        if (dots) {
            painter.setBrush(series.Colour);
            for (const MeasuredScene& scene : scenes) {
                painter.drawEllipse(
                    QPointF(toX(InputOf(scene, input)), toY(scene.Measures.*series.Field)), 2.5,
                    2.5);
            }
        }
    }
    return image;
}

} // namespace dimmerlin
