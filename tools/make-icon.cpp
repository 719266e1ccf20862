// Makes the program's icon from the diagram itself, at every size the program and the desktop
// use: the part of the initial picture that holds lamp, plate, rays and shadow, cut square and
// scaled down smoothly. Run by the build; its output is never committed.

#include "BitmapImage.h"
#include "DrawShadowDiagram.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QList>
#include <QSaveFile>
#include <QString>

#include <algorithm>
#include <cstdio>

namespace {

// Thickens the dark strokes by taking, in each channel, the darkest value within `radius`
// pixels, so that the lines still show once the picture is scaled down many times.
QImage Darken(const QImage& image, int radius) {
    if (radius == 0) {
        return image;
    }
    QImage result(image.size(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            int red = 255, green = 255, blue = 255;
            for (int dy = -radius; dy <= radius; ++dy) {
                for (int dx = -radius; dx <= radius; ++dx) {
                    const int sx = std::clamp(x + dx, 0, image.width() - 1);
                    const int sy = std::clamp(y + dy, 0, image.height() - 1);
                    const QRgb pixel = image.pixel(sx, sy);
                    red = std::min(red, qRed(pixel));
                    green = std::min(green, qGreen(pixel));
                    blue = std::min(blue, qBlue(pixel));
                }
            }
            result.setPixel(x, y, qRgb(red, green, blue));
        }
    }
    return result;
}

// Writes a Windows icon file holding each picture as PNG, which Windows reads from Vista on.
bool WriteIco(const QString& path, const QList<QImage>& images) {
    QList<QByteArray> encoded;
    for (const QImage& image : images) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG")) {
            return false;
        }
        encoded.append(png);
    }
    QByteArray ico;
    auto put16 = [&](int value) {
        ico.append(char(value & 0xFF));
        ico.append(char((value >> 8) & 0xFF));
    };
    auto put32 = [&](qint64 value) {
        put16(int(value & 0xFFFF));
        put16(int((value >> 16) & 0xFFFF));
    };
    put16(0); // reserved
    put16(1); // an icon, not a cursor
    put16(int(images.size()));
    qint64 offset = 6 + 16 * images.size();
    for (qsizetype index = 0; index < images.size(); ++index) {
        // A side of 256 is written as 0.
        ico.append(char(images[index].width() & 0xFF));
        ico.append(char(images[index].height() & 0xFF));
        ico.append(char(0)); // no palette
        ico.append(char(0));
        put16(1);  // colour planes
        put16(32); // bits per pixel
        put32(encoded[index].size());
        put32(offset);
        offset += encoded[index].size();
    }
    for (const QByteArray& png : encoded) {
        ico.append(png);
    }
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(ico) == ico.size() && file.commit();
}

} // namespace

int main(int argc, char** argv) {
    using namespace dimmerlin;
    QList<int> sizes;
    for (int index = 2; index < argc; ++index) {
        bool number = false;
        sizes.append(QString::fromLocal8Bit(argv[index]).toInt(&number));
        if (!number || sizes.back() < 1 || sizes.back() > 256) {
            sizes.clear();
            break;
        }
    }
    if (sizes.isEmpty()) {
        std::fprintf(stderr, "usage: make-icon OUTPUT-FOLDER SIZE... (each 1 to 256)\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "make-icon: cannot create %s\n", argv[1]);
        return 1;
    }
    // A lamp close to the plate keeps lamp, plate, rays and shadow within a small square.
    const TBitmap diagram = DrawShadowDiagram(725, 618, 70, 60, 40);
    const QImage square = ImageView(diagram).copy(272, 48, 300, 300);
    QList<QImage> icons;
    for (const int size : sizes) {
        const int reduction = square.width() / size;
        const QImage icon =
            Darken(square, reduction / 4)
                .scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QString path = folder.filePath(QStringLiteral("dimmerlin-%1.png").arg(size));
        if (!icon.save(path, "PNG")) {
            std::fprintf(stderr, "make-icon: cannot write %s\n", qPrintable(path));
            return 1;
        }
        icons.append(icon);
    }
    const QString icoPath = folder.filePath(QStringLiteral("dimmerlin.ico"));
    if (!WriteIco(icoPath, icons)) {
        std::fprintf(stderr, "make-icon: cannot write %s\n", qPrintable(icoPath));
        return 1;
    }
    return 0;
}
