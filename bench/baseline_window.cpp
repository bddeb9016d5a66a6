// The floor the program is measured against: a bare Qt Widgets window of the same size with a
// painted box, a line edit and a word-wrapped label, built the plain way.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace {

class Box : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::white); }
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Baseline"));
    window.setFixedSize(322, 180);
    window.move(405, 298);
    auto* box = new Box(&window);
    box->setGeometry(40, 32, 89, 89);
    auto* edit = new QLineEdit(QStringLiteral("FFFFFF"), &window);
    edit->setGeometry(92, 136, 50, 21);
    auto* label =
        new QLabel(QStringLiteral("Click on the color box to select a color and see the html "
                                  "color code. Or enter the html color code and see what "
                                  "color it is!"),
                   &window);
    label->setWordWrap(true);
    label->setGeometry(170, 16, 137, 73);
    window.show();
    return app.exec();
}
