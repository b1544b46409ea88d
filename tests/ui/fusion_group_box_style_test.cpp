// The group boxes' frame drawn without Fusion's image is Fusion's own frame, to the pixel: at the
// sizes a window gives its boxes, on the backgrounds a palette may have, clipped around a box's
// children as a widget's paint is; and where it cannot be, Fusion draws it.
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QtTest>
#include <functional>
#include <memory>

#include "ui/window/fusion_group_box_style.h"

namespace {

using Paint = std::function<void(QPainter&)>;

class TitledBox : public QGroupBox {
  public:
    using QGroupBox::initStyleOption;
    using QGroupBox::QGroupBox;
};

// The image that `paint` makes on `background`, with a widget paint's smooth pixmap hint, clipped
// around two children (opaque children are left out of their parent's paint) if `clipped`.
QImage painted(QSize size, QColor background, bool clipped, const Paint& paint) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (clipped) {
        QRegion region(image.rect());
        region -= QRegion(20, 30, 40, 120);
        region -= QRegion(70, 30, 40, 120);
        painter.setClipRegion(region);
    }
    paint(painter);
    return image;
}

}  // namespace

class FusionGroupBoxStyleTest : public QObject {
    Q_OBJECT

  private slots:
    void frame_is_fusions_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("clipped");
        const QColor window(0xef, 0xef, 0xef);  // Fusion's window colour
        QTest::newRow("just above the image's size") << QSize(99, 39) << window << false;
        QTest::newRow("the board") << QSize(375, 560) << window << true;
        QTest::newRow("the recent strip") << QSize(952, 53) << window << false;
        QTest::newRow("full screen at 4K") << QSize(1500, 1900) << window << true;
        QTest::newRow("odd sizes") << QSize(137, 211) << window << true;
        QTest::newRow("on black") << QSize(300, 200) << QColor(Qt::black) << true;
        QTest::newRow("on white") << QSize(300, 200) << QColor(Qt::white) << false;
        QTest::newRow("on a colour") << QSize(301, 199) << QColor(30, 120, 200) << true;
    }

    // Against Fusion's own frame: its image loaded and stretched.
    void frame_is_fusions() {
        QFETCH(QSize, size);
        QFETCH(QColor, background);
        QFETCH(bool, clipped);
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
        QGroupBox box;  // untitled: Fusion's frame begins three pixels below the box's top
        QStyleOptionFrame option;
        option.initFrom(&box);
        option.rect = QRect(QPoint(3, 2), size + QSize(0, 3));
        const QRect frame = option.rect.adjusted(0, 3, 0, 0);
        bool drawn = false;
        const QImage ours = painted(size + QSize(10, 10), background, clipped, [&](QPainter& p) {
            drawn = zantie::draw_fusion_group_box_frame(p, frame);
        });
        const QImage fusions = painted(size + QSize(10, 10), background, clipped, [&](QPainter& p) {
            fusion->drawPrimitive(QStyle::PE_FrameGroupBox, &option, &p, &box);
        });
        QVERIFY(drawn);
        QCOMPARE(ours, fusions);
    }

    // Where the image would not be stretched, or not smoothly, Fusion's own drawing is needed.
    void leaves_the_rest_to_fusion() {
        QImage image(200, 100, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        QVERIFY(!zantie::draw_fusion_group_box_frame(painter, QRect(0, 0, 98, 60)));
        QVERIFY(!zantie::draw_fusion_group_box_frame(painter, QRect(0, 0, 150, 38)));
        painter.scale(2, 2);  // a high-DPI screen's
        QVERIFY(!zantie::draw_fusion_group_box_frame(painter, QRect(0, 0, 150, 60)));
        painter.resetTransform();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        QVERIFY(!zantie::draw_fusion_group_box_frame(painter, QRect(0, 0, 150, 60)));
    }

    // The style as the window's boxes have it: a titled box's frame below its title, and the
    // title itself, as the box's paint draws them.
    void titled_box_is_fusions() {
        TitledBox box(QStringLiteral("抽選状況 1\u201375"));
        box.resize(375, 560);
        QStyleOptionGroupBox option;
        box.initStyleOption(&option);
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
        zantie::FusionGroupBoxStyle ours;
        const auto box_painted = [&](const QStyle& style) {
            return painted(box.size(), QColor(0xef, 0xef, 0xef), true, [&](QPainter& p) {
                style.drawComplexControl(QStyle::CC_GroupBox, &option, &p, &box);
            });
        };
        QCOMPARE(box_painted(ours), box_painted(*fusion));
    }
};

QTEST_MAIN(FusionGroupBoxStyleTest)
#include "fusion_group_box_style_test.moc"
