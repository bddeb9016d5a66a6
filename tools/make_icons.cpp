// Build tool: writes the icon at each size the desktop's hicolor theme wants, from the one
// XPM source, pixel for pixel: each pixel of a size takes the source pixel under its centre.
// Whole multiples of the source's 32 repeat every pixel (at 256, pixel x is source pixel x / 8);
// the other sizes (16, 22, 24, 48) take nearest pixels, so some rows and columns come out a
// pixel wider or narrower than others, but every color is one of the source's and no edge is
// blended into a blur.
//
//   make_icons SOURCE.xpm OUTPUT_DIR SIZE...
#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

namespace {

QImage pixelScaled(const QImage& source, int size) {
    const QImage from = source.convertToFormat(QImage::Format_ARGB32);
    QImage scaled(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        const int fromY = (2 * y + 1) * from.height() / (2 * size);
        for (int x = 0; x < size; ++x) {
            const int fromX = (2 * x + 1) * from.width() / (2 * size);
            scaled.setPixel(x, y, from.pixel(fromX, fromY));
        }
    }
    return scaled;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: make_icons SOURCE.xpm OUTPUT_DIR SIZE...\n");
        return 2;
    }
    const QImage source(QString::fromLocal8Bit(argv[1]));
    if (source.isNull()) {
        std::fprintf(stderr, "make_icons: cannot read %s\n", argv[1]);
        return 1;
    }
    const QDir output(QString::fromLocal8Bit(argv[2]));
    for (int i = 3; i < argc; ++i) {
        const int size = QString::fromLatin1(argv[i]).toInt();
        if (size <= 0) {
            std::fprintf(stderr, "make_icons: %s is no size\n", argv[i]);
            return 2;
        }
        const QString file = output.filePath(QStringLiteral("tessaro-%1.png").arg(size));
        if (!pixelScaled(source, size).save(file, "PNG")) {
            std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
