#pragma once

#include <QIconEngine>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>

// A picture that comes as one bitmap per screen scale (1, 2, 3), each read
// from its file the first time something is drawn at a scale that needs it.
// Until then only the files' headers are read, for their sizes: a window
// built on an ordinary screen never decodes the two finer bitmaps.
class ScaledPictureEngine : public QIconEngine {
public:
    struct Bitmap {
        QString file;
        QSize size;     // in pixels, from the file's header
        QPixmap pixmap; // null until read
    };

    // `bitmaps` smallest first; `onRead` is told of every file read.
    ScaledPictureEngine(QList<Bitmap> bitmaps, std::function<void()> onRead);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;
    QString key() const override;
    bool isNull() override;

private:
    // The bitmap for `size` device pixels: the smallest that covers it, or
    // the largest there is.
    Bitmap &bitmapFor(const QSize &size);
    const QPixmap &read(Bitmap &bitmap);

    QList<Bitmap> m_bitmaps;
    std::function<void()> m_onRead;
};
