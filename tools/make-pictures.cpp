// Draws the program's fourteen pictures into PNG files: the scale-1 file of
// each and, for the pictures that have them, the "@2x" and "@3x" files, the
// same drawing at two and three times the pixels. The files in resources/
// were made with it; run it again after changing a drawing:
//
//   make-pictures <folder>
//
// Every drawing is made in the picture's scale-1 coordinates and scaled, so
// the three files of a picture show the same thing.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

using Drawing = std::function<void(QPainter &)>;

// Sets the size in pixels rather than points, so text is the same size in every file whatever the
// screen's resolution; render's painter scale then enlarges it for the @2x and @3x files.
QFont font(int pixelSize, bool bold = false, bool italic = false)
{
    QFont chosen(QStringLiteral("DejaVu Sans"));
    chosen.setPixelSize(pixelSize);
    chosen.setBold(bold);
    chosen.setItalic(italic);
    return chosen;
}

bool render(const QString &folder, const QString &name, QSize size, int scales, const Drawing &draw)
{
    for (int scale = 1; scale <= scales; ++scale) {
        QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
        // Starts fully transparent so that any area the drawing leaves untouched stays clear in
        // the PNG.
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            // Lets each drawing use its scale-1 coordinates. Pen widths grow with the scale too: a
            // 1.2-wide line is 3.6 pixels wide in the @3x file.
            painter.scale(scale, scale);
            draw(painter);
        }
        // Scale 1 gets a plain ".png"; scale 2 gets "@2x.png".
        const QString suffix = scale == 1 ? QStringLiteral(".png") : QStringLiteral("@%1x.png").arg(scale);
        const QString path = folder + QLatin1Char('/') + name + suffix;
        if (!image.save(path, "PNG")) {
            std::fprintf(stderr, "make-pictures: cannot write %s\n", qPrintable(path));
            return false;
        }
    }
    return true;
}

// A yellow warning triangle with an exclamation mark (48 x 48).
void drawWarning(QPainter &p)
{
    QPainterPath triangle;
    triangle.moveTo(24, 4);
    triangle.lineTo(45, 42);
    triangle.lineTo(3, 42);
    triangle.closeSubpath();
    // The gradient runs over exactly the triangle's height, from the apex at y 4 to the base at y
    // 42, so the base ends in the second colour.
    QLinearGradient fill(0, 4, 0, 42);
    fill.setColorAt(0, QColor(0xFF, 0xD8, 0x4A));
    fill.setColorAt(1, QColor(0xF2, 0xA9, 0x10));
    p.setPen(QPen(QColor(0x8A, 0x5A, 0x00), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(triangle);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x22, 0x22, 0x22));
    // The bar is 4.4 wide from x 21.8, which centres it on the apex at x 24. It ends at y 31,
    // leaving a gap above the dot, which reaches up to y 33.4.
    p.drawRoundedRect(QRectF(21.8, 15, 4.4, 16), 2, 2);
    p.drawEllipse(QPointF(24, 36), 2.6, 2.6);
}

// A gear (16 x 16).
void drawAction(QPainter &p)
{
    QPainterPath gear;
    gear.setFillRule(Qt::OddEvenFill);
    const QPointF centre(8, 8);
    const int teeth = 8;
    // Each tooth is a 2.8-wide rectangle from 7.2 to 3.8 units above the origin, turned by
    // 45-degree steps and then moved to the centre. Its inner end lies within the ring's radius of
    // 5.2, so the union forms one outline.
    for (int i = 0; i < teeth; ++i) {
        QTransform turn;
        turn.translate(centre.x(), centre.y());
        turn.rotate(i * 360.0 / teeth);
        QPainterPath tooth;
        tooth.addRect(QRectF(-1.4, -7.2, 2.8, 3.4));
        gear = gear.united(turn.map(tooth));
    }
    QPainterPath ring;
    ring.addEllipse(centre, 5.2, 5.2);
    gear = gear.united(ring);
    QPainterPath hole;
    hole.addEllipse(centre, 2.1, 2.1);
    // Cutting the 2.1-radius hole leaves the gear as a ring with teeth.
    gear = gear.subtracted(hole);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4A, 0x4F, 0x57));
    p.drawPath(gear);
}

// A padlock, closed or open (16 x 16).
void drawLock(QPainter &p, bool closed)
{
    QPainterPath shackle;
    // In each branch, the arc rectangle's width spans both legs and its vertical centre equals the
    // point where the first leg stops. For the closed lock, 1.4 + 3.6 = 5, so the arc starts
    // exactly there. A start of 180 degrees and a sweep of -180 degrees run over the top from the
    // left leg to the right one.
    if (closed) {
        shackle.moveTo(4.8, 8);
        shackle.lineTo(4.8, 5);
        shackle.arcTo(QRectF(4.8, 1.4, 6.4, 7.2), 180, -180);
        shackle.lineTo(11.2, 8);
    } else {
        shackle.moveTo(8.8, 8);
        shackle.lineTo(8.8, 4);
        shackle.arcTo(QRectF(8.8, 0.4, 6.0, 7.2), 180, -180);
        // The open shackle's right leg stops at y 5.5, above the body top at 7.5, so it hangs
        // free. The open body is also shifted left by 1 so that only the left leg enters it.
        shackle.lineTo(14.8, 5.5);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x70, 0x74, 0x7A), 1.9, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(shackle);
    const QRectF body = closed ? QRectF(2.5, 7.5, 11, 7.5) : QRectF(1.5, 7.5, 11, 7.5);
    QLinearGradient gold(0, body.top(), 0, body.bottom());
    gold.setColorAt(0, QColor(0xF2, 0xC9, 0x5C));
    gold.setColorAt(1, QColor(0xC8, 0x8E, 0x22));
    p.setPen(QPen(QColor(0x8A, 0x62, 0x12), 1));
    p.setBrush(gold);
    p.drawRoundedRect(body, 1.6, 1.6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4A, 0x33, 0x08));
    // The keyhole is a small circle 3 units below the body's top, with a 1-wide slot beneath it.
    p.drawEllipse(QPointF(body.center().x(), body.top() + 3), 1.2, 1.2);
    p.drawRect(QRectF(body.center().x() - 0.5, body.top() + 3, 1, 2.6));
}

// A page with a green arrow that leads into it (16 x 16).
void drawTransfer(QPainter &p)
{
    QPainterPath page;
    // Half-unit coordinates keep the 1-wide lines on pixel centres at scale 1, so they stay sharp.
    page.moveTo(5.5, 1.5);
    page.lineTo(11.5, 1.5);
    page.lineTo(14.5, 4.5);
    page.lineTo(14.5, 14.5);
    page.lineTo(5.5, 14.5);
    page.closeSubpath();
    p.setPen(QPen(QColor(0x6B, 0x6F, 0x76), 1));
    p.setBrush(Qt::white);
    p.drawPath(page);
    p.drawLine(QPointF(11.5, 1.5), QPointF(11.5, 4.5));
    p.drawLine(QPointF(11.5, 4.5), QPointF(14.5, 4.5));
    p.setPen(QPen(QColor(0xA8, 0xAD, 0xB4), 1));
    for (qreal y : {7.5, 9.5, 11.5})
        p.drawLine(QPointF(8, y), QPointF(12.5, y));
    // The arrow is drawn after the page, so it covers the page's left edge, and its tip at x 9.4
    // ends inside the page.
    QPainterPath arrow;
    arrow.moveTo(0.5, 6.8);
    arrow.lineTo(5, 6.8);
    arrow.lineTo(5, 4.6);
    arrow.lineTo(9.4, 8.5);
    arrow.lineTo(5, 12.4);
    arrow.lineTo(5, 10.2);
    arrow.lineTo(0.5, 10.2);
    arrow.closeSubpath();
    p.setPen(QPen(QColor(0x1E, 0x6E, 0x2A), 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0x3C, 0xB0, 0x4A));
    p.drawPath(arrow);
}

// A shopping cart with a plus (16 x 16).
void drawAddCart(QPainter &p)
{
    const QColor ink(0x4A, 0x4F, 0x57);
    p.setPen(QPen(ink, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The two subpaths are the handle with the base rail, and the basket rails. With no brush,
    // they are stroked and never filled.
    QPainterPath cart;
    cart.moveTo(0.8, 2.5);
    cart.lineTo(2.8, 2.5);
    cart.lineTo(4.6, 10.5);
    cart.lineTo(12.6, 10.5);
    cart.moveTo(3.3, 4.5);
    cart.lineTo(14.8, 4.5);
    cart.lineTo(13.4, 9);
    cart.lineTo(4.3, 9);
    p.drawPath(cart);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QPointF(5.8, 13.2), 1.4, 1.4);
    p.drawEllipse(QPointF(11.6, 13.2), 1.4, 1.4);
    // Both strokes of the plus meet at (9.2, 4.2) and are drawn last, over the basket's top rail.
    p.setPen(QPen(QColor(0x2E, 0x9B, 0x3A), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9.2, 0.6), QPointF(9.2, 7.8));
    p.drawLine(QPointF(5.6, 4.2), QPointF(12.8, 4.2));
}

// A waste bin (16 x 16).
void drawTrash(QPainter &p)
{
    const QColor ink(0x4A, 0x4F, 0x57);
    p.setPen(QPen(ink, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xD5, 0xD8, 0xDC));
    QPainterPath bin;
    bin.moveTo(3.5, 4.5);
    bin.lineTo(12.5, 4.5);
    bin.lineTo(11.6, 14.5);
    bin.lineTo(4.4, 14.5);
    bin.closeSubpath();
    p.drawPath(bin);
    p.drawLine(QPointF(2, 3.2), QPointF(14, 3.2));
    // The brush is cleared first, so the handle above the lid line is only an outline.
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(6.2, 1.2, 3.6, 2));
    for (qreal x : {6.3, 8.0, 9.7})
        p.drawLine(QPointF(x, 6.5), QPointF(x, 12.8));
}

// A magnifying glass (19 x 19).
void drawReveal(QPainter &p)
{
    // The handle goes first so that the lens covers its inner end. The handle starts about 5.9
    // units from the lens centre, which lies within the 5.6 radius plus half the 1.8-wide ring.
    // The lens fill has alpha 200, so it is partly transparent.
    p.setPen(QPen(QColor(0x3A, 0x3E, 0x45), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12.2, 12.2), QPointF(17, 17));
    p.setPen(QPen(QColor(0x2F, 0x65, 0xB0), 1.8));
    p.setBrush(QColor(0xCF, 0xE2, 0xF8, 200));
    p.drawEllipse(QPointF(8, 8), 5.6, 5.6);
}

// The German flag (24 x 15).
void drawFlagD(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x00, 0x00, 0x00));
    p.drawRect(QRectF(0, 0, 24, 5));
    p.setBrush(QColor(0xDD, 0x00, 0x00));
    p.drawRect(QRectF(0, 5, 24, 5));
    p.setBrush(QColor(0xFF, 0xCE, 0x00));
    p.drawRect(QRectF(0, 10, 24, 5));
    p.setBrush(Qt::NoBrush);
    // A 0.6-wide pen on a rectangle inset by 0.3 puts the stroke's outer edge exactly on the
    // picture's border, so none of it is cut off.
    p.setPen(QPen(QColor(0, 0, 0, 90), 0.6));
    p.drawRect(QRectF(0.3, 0.3, 23.4, 14.4));
}

// The Swiss flag (16 x 16).
void drawFlagCH(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xDA, 0x29, 0x1C));
    p.drawRect(QRectF(0, 0, 16, 16));
    p.setBrush(Qt::white);
    // Both arms are 3.2 wide and 10 long, centred on (8, 8): 6.4 + 1.6 and 3 + 5 both give 8.
    p.drawRect(QRectF(6.4, 3, 3.2, 10));
    p.drawRect(QRectF(3, 6.4, 10, 3.2));
}

// The product lettering (371 x 46). It keeps to the upper 36 pixels, as the
// about box puts its credit line over the rest, and carries a light outline
// so that it reads on a dark window background too.
void drawLettering(QPainter &p)
{
    QPainterPath name;
    const QFont big = font(30, true);
    const QFont number = font(30, true);
    // addText puts the baseline at y 0. A bounding rectangle's left edge can differ from 0, which
    // is why the translations subtract it.
    name.addText(0, 0, big, QStringLiteral("Kelvaro"));
    QPainterPath version;
    version.addText(0, 0, number, QStringLiteral("11"));
    const qreal gap = 10;
    const qreal width = name.boundingRect().width() + gap + version.boundingRect().width();
    // Centres the name, the gap and the number together within the 371-pixel width.
    const qreal left = (371 - width) / 2;
    const qreal baseline = 30;
    name.translate(left - name.boundingRect().left(), baseline);
    // Moving a path does not change its width, so the name's bounding width can still be used
    // after its own translation.
    version.translate(left + name.boundingRect().width() + gap - version.boundingRect().left(), baseline);

    // The 4-wide halo is stroked first. The fills drawn over it cover the inner half of the
    // stroke, leaving an outline of about 2 pixels around the letters.
    QPen halo(QColor(255, 255, 255, 230), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(halo);
    p.setBrush(Qt::NoBrush);
    p.drawPath(name);
    p.drawPath(version);

    QLinearGradient blue(0, 6, 0, 32);
    blue.setColorAt(0, QColor(0x2C, 0x5C, 0xB0));
    blue.setColorAt(1, QColor(0x17, 0x33, 0x6E));
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawPath(name);
    QLinearGradient orange(0, 6, 0, 32);
    orange.setColorAt(0, QColor(0xF5, 0x9B, 0x2A));
    orange.setColorAt(1, QColor(0xD0, 0x67, 0x0C));
    p.setBrush(orange);
    p.drawPath(version);
}

// An open book with a pen, the program's emblem.
void drawEmblem(QPainter &p, QPointF centre, qreal scale)
{
    // save and restore keep this translation and scale out of the caller's painter, which draws
    // after and around the emblem.
    p.save();
    p.translate(centre);
    p.scale(scale, scale);
    const QColor ink(0x2C, 0x5C, 0xB0);
    QPainterPath left;
    // The left page runs from the spine at x 0 out to x -26. The right page is its mirror image
    // across x 0.
    left.moveTo(0, -14);
    left.cubicTo(-8, -19, -18, -19, -26, -15);
    left.lineTo(-26, 14);
    left.cubicTo(-18, 10, -8, 10, 0, 15);
    left.closeSubpath();
    QPainterPath right = QTransform::fromScale(-1, 1).map(left);
    p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xFF, 0xFF, 0xFF, 235));
    p.drawPath(left);
    p.drawPath(right);
    p.setPen(QPen(QColor(0x9D, 0xB5, 0xDB), 1.1, Qt::SolidLine, Qt::RoundCap));
    // Four lines on each page, 5.5 units apart from y -8, each sloping 1 unit down towards the
    // spine.
    for (int i = 0; i < 4; ++i) {
        const qreal y = -8 + i * 5.5;
        p.drawLine(QPointF(-21, y), QPointF(-5, y + 1));
        p.drawLine(QPointF(5, y + 1), QPointF(21, y));
    }
    QPainterPath pen;
    pen.moveTo(9, 10);
    pen.lineTo(27, -14);
    pen.lineTo(30, -11.5);
    pen.lineTo(12, 12.5);
    pen.lineTo(7.5, 13.5);
    pen.closeSubpath();
    p.setPen(QPen(QColor(0x8A, 0x4A, 0x06), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xF5, 0x9B, 0x2A));
    p.drawPath(pen);
    p.restore();
}

// The about box's backdrop (484 x 238): light, so that its black texts read.
void drawAboutBackground(QPainter &p)
{
    QLinearGradient sky(0, 0, 0, 238);
    sky.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    sky.setColorAt(0.55, QColor(0xF1, 0xF5, 0xFB));
    sky.setColorAt(1, QColor(0xDC, 0xE6, 0xF4));
    p.fillRect(QRectF(0, 0, 484, 238), sky);
    p.setPen(Qt::NoPen);
    // The gradient fades to alpha 0 at radius 150. The ellipse is only 90 high, so the glow is cut
    // off above and below.
    QRadialGradient glow(QPointF(242, 58), 150);
    glow.setColorAt(0, QColor(0xFF, 0xE2, 0xB0, 120));
    glow.setColorAt(1, QColor(0xFF, 0xE2, 0xB0, 0));
    p.setBrush(glow);
    p.drawEllipse(QPointF(242, 58), 150, 90);
    p.setPen(QPen(QColor(0x2C, 0x5C, 0xB0, 40), 1.2));
    p.setBrush(Qt::NoBrush);
    // The rings are centred outside the picture at (-40, -30) with radii from 110 to 198, so only
    // arcs across the top-left corner show.
    for (int i = 0; i < 5; ++i)
        p.drawEllipse(QPointF(-40, -30), 110 + i * 22, 110 + i * 22);
    // x 242 is half of 484, so the emblem sits centred horizontally.
    drawEmblem(p, QPointF(242, 62), 1.35);
}

// The cover of the companion book (188 x 115), drawn in perspective.
void drawBook(QPainter &p)
{
    // The parts are painted back to front: the shadow offset by 4, the page edge at the right, the
    // spine at the left, the cover itself, the orange band, and then the text.
    const QRectF cover(48, 6, 104, 103);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 45));
    p.drawRoundedRect(cover.translated(4, 4), 3, 3);
    p.setBrush(QColor(0xEE, 0xEA, 0xE0));
    p.drawRect(QRectF(cover.right() - 2, cover.top() + 3, 5, cover.height() - 5));
    p.setBrush(QColor(0x13, 0x2C, 0x60));
    p.drawRoundedRect(QRectF(cover.left() - 8, cover.top() + 1, 12, cover.height() - 1), 2, 2);
    QLinearGradient blue(cover.topLeft(), cover.bottomRight());
    blue.setColorAt(0, QColor(0x3A, 0x6E, 0xC4));
    blue.setColorAt(1, QColor(0x1C, 0x3F, 0x85));
    p.setBrush(blue);
    p.drawRoundedRect(cover, 2, 2);
    p.setBrush(QColor(0xF5, 0x9B, 0x2A));
    p.drawRect(QRectF(cover.left(), cover.top() + 64, cover.width(), 5));
    p.setPen(Qt::white);
    p.setFont(font(10, true));
    p.drawText(QRectF(cover.left() + 4, cover.top() + 12, cover.width() - 8, 30), Qt::AlignHCenter | Qt::AlignTop,
               QStringLiteral("Formulierungs-\nhilfen"));
    p.setFont(font(8));
    p.drawText(QRectF(cover.left() + 4, cover.top() + 44, cover.width() - 8, 14), Qt::AlignHCenter,
               QStringLiteral("für Zeugnisse"));
    p.setFont(font(8, true));
    p.drawText(QRectF(cover.left() + 4, cover.top() + 80, cover.width() - 8, 14), Qt::AlignHCenter,
               QStringLiteral("Kelvaro"));
}

// The grid of one block of the printed conduct-grade form (342 x 152): a
// heading row, nine criteria rows 15 pixels apart, the criterion column and
// the weight and five rating columns, matched to the form's cells.
void drawFormGrid(QPainter &p)
{
    // With antialiasing off, the 1-pixel lines land on whole pixels, so they match the form's cell
    // edges sharply.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(0, 0, 342, 152), Qt::white);
    p.fillRect(QRect(0, 0, 342, 16), QColor(0xE6, 0xE6, 0xE6));
    // Rows 1, 3, 5 and 7 are shaded. Each stripe begins one pixel below its row's top line, for
    // example at y 32 under the line at y 31.
    for (int row = 1; row < 9; row += 2)
        p.fillRect(QRect(0, 17 + 15 * row, 342, 15), QColor(0xF5, 0xF5, 0xF5));
    p.setPen(QPen(QColor(0x99, 0x99, 0x99), 1));
    for (int row = 0; row <= 8; ++row)
        p.drawLine(0, 16 + 15 * row, 341, 16 + 15 * row);
    // The column at x 251 starts the weight column. The next five columns, about 15 pixels wide,
    // are the ratings, and the last one ends at the frame.
    for (int x : {251, 266, 280, 295, 310, 325})
        p.drawLine(x, 0, x, 151);
    p.setPen(QPen(QColor(0x66, 0x66, 0x66), 1));
    // Without antialiasing, a 341 x 151 rectangle with a 1-wide pen covers pixels 0 to 341 and 0
    // to 151, the full 342 x 152 picture.
    p.drawRect(0, 0, 341, 151);
}

} // namespace

int main(int argc, char **argv)
{
    // The offscreen platform lets the tool run without a display, unless the caller has chosen a
    // platform. It must be set before the application object exists, because that object picks the
    // platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application is needed for fonts and text drawing. Its constructor also removes the
    // options Qt recognises from argc and argv, so the count below sees only the remaining
    // arguments.
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-pictures <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    struct Picture {
        const char *name;
        QSize size;
        int scales;
        Drawing draw;
    };
    // Only the book cover and the form grid have a scales value of 1, so they get no @2x or @3x
    // files.
    const Picture pictures[] = {
        {"Action", {16, 16}, 3, drawAction},
        {"closeLock", {16, 16}, 3, [](QPainter &p) { drawLock(p, true); }},
        {"openlock", {16, 16}, 3, [](QPainter &p) { drawLock(p, false); }},
        {"FormulierungshilfenBuch4A1", {188, 115}, 1, drawBook},
        {"about_bg_qrv", {484, 238}, 3, drawAboutBackground},
        {"RasterKopfnotenformular1", {342, 152}, 1, drawFormGrid},
        {"Ve11Rerarazeda", {371, 46}, 3, drawLettering},
        {"reveal", {19, 19}, 3, drawReveal},
        {"uebernehmenicon", {16, 16}, 3, drawTransfer},
        {"warning", {48, 48}, 3, drawWarning},
        {"AddCart_small", {16, 16}, 3, drawAddCart},
        {"Trash_small", {16, 16}, 3, drawTrash},
        {"Flag_D", {24, 15}, 3, drawFlagD},
        {"Flag_CH", {16, 16}, 3, drawFlagCH},
    };
    // Stops at the first picture that cannot be written and exits with 1. Files written before
    // that remain.
    for (const Picture &picture : pictures) {
        if (!render(folder, QString::fromLatin1(picture.name), picture.size, picture.scales, picture.draw))
            return 1;
    }
    return 0;
}
