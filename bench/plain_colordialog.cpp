// What the color dialog's speed with a screen reader is measured against: Qt's own color dialog,
// plain, opened by Space on a button of a small window, as the program's opens from its box.
#include <QApplication>
#include <QColorDialog>
#include <QPushButton>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Plain"));
    window.resize(322, 180);
    auto* open = new QPushButton(QStringLiteral("Color box"), &window);
    open->setGeometry(40, 32, 89, 89);
    QObject::connect(open, &QPushButton::clicked, &window, [&window] {
        QColorDialog dialog(QColor(0x2A, 0x7F, 0xD4), &window);
        dialog.setOption(QColorDialog::DontUseNativeDialog);
        dialog.setWindowTitle(QStringLiteral("Color"));
        dialog.exec();
    });
    window.show();
    return app.exec();
}
