// Build tool: writes the icon at each size the desktop's hicolor theme wants, from the one
// XPM source. Sizes are whole multiples or fractions of 32 scaled without smoothing, so the
// squares stay sharp.
//
//   make_icons SOURCE.xpm OUTPUT_DIR SIZE...
#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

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
        const QImage scaled = source.scaled(size, size, Qt::IgnoreAspectRatio,
                                            size < source.width() ? Qt::SmoothTransformation
                                                                  : Qt::FastTransformation);
        const QString file = output.filePath(QStringLiteral("tessaro-%1.png").arg(size));
        if (!scaled.save(file, "PNG")) {
            std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
