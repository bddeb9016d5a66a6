#pragma once

#include "Unit1.h"
#include "paintcounter.h"
#include "qtcolor.h"

#include <QBackingStore>
#include <QImage>
#include <QTest>

#include "waitlimit.h"

#include <memory>

inline QColor rgb(TColor color) {
    return toQColor(color);
}

// The main window as the program creates it, shown on the test platform's screen. Any Qt
// warning while it is in use fails the test.
struct MainWindowFixture {
    std::unique_ptr<TForm1> form;

    void create() {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        form = std::make_unique<TForm1>();
        Form1 = form.get();
        form->createFromLayoutFile(form->layoutPath());
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get(), waitLimit(5000)));
    }

    void destroy() {
        form.reset();
        Form1 = nullptr;
    }

    // What the window system was last given to show of the window, in device pixels; reading it
    // paints nothing.
    QImage screenImage() const {
        QPaintDevice* device = form->backingStore()->paintDevice();
        if (!device || device->devType() != QInternal::Image)
            qFatal("the test platform keeps no window image");
        return static_cast<QImage*>(device)->convertToFormat(QImage::Format_RGB32);
    }

    qreal ratio() const { return form->devicePixelRatioF(); }

    // A control's area on the screen image, in device pixels.
    QRect onScreen(const QWidget& control) const {
        const QRect area(control.mapTo(form.get(), QPoint(0, 0)), control.size());
        return QRect((QPointF(area.topLeft()) * ratio()).toPoint(),
                     (QSizeF(area.size()) * ratio()).toSize());
    }

    // The color box's area on the screen image, in device pixels.
    QRect boxOnScreen() const { return onScreen(*form->PaintBox1); }

    // The one color that fills the whole box, or an invalid color if it is not one color.
    QColor boxColor() const {
        const QImage image = screenImage();
        const QRect box = boxOnScreen();
        const QRgb first = image.pixel(box.topLeft());
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (image.pixel(x, y) != first)
                    return {};
        return QColor(first);
    }
};
