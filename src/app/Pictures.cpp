/*
 * Keeps one process-wide PictureStore: a folder, a cache of icons by name and a read counter.
 * picture() builds each icon on its first request from the image headers only and caches it. The
 * ScaledPictureEngine it wraps is handed a callback that raises the counter. The Pictures
 * functions are thin wrappers that pass a name and a number of scales, and setFolder, forgetAll
 * and filesRead act on the same store.
 */
#include "app/Pictures.h"

#include "app/ScaledPictureEngine.h"

#include <QHash>
#include <QImageReader>
#include <QPixmap>

namespace {

struct PictureStore {
    QString folder = QStringLiteral(":/pictures");
    QHash<QString, QIcon> loaded;
    int filesRead = 0;
};

PictureStore &store()
{
    // A function-local static is made on first use, so the default folder holds even for a request
    // that comes before any setFolder.
    static PictureStore instance;
    return instance;
}

QIcon picture(const QString &name, int scales)
{
    PictureStore &pictures = store();
    // Only successes are cached. The early return for an unreadable scale-1 file inserts nothing,
    // so the next request tries again.
    const auto found = pictures.loaded.constFind(name);
    if (found != pictures.loaded.constEnd())
        return found.value();

    // Only the headers are read here; each bitmap is read when first drawn.
    QList<ScaledPictureEngine::Bitmap> bitmaps;
    for (int scale = 1; scale <= scales; ++scale) {
        const QString suffix = scale == 1 ? QStringLiteral(".png") : QStringLiteral("@%1x.png").arg(scale);
        const QString file = pictures.folder + QLatin1Char('/') + name + suffix;
        // QImageReader::size reads only the header. A missing or unreadable file gives an invalid
        // size.
        const QSize size = QImageReader(file).size();
        if (!size.isValid()) {
            // Without its scale-1 bitmap there is no picture; a missing finer
            // bitmap only leaves that scale to be drawn from a coarser one.
            if (scale == 1)
                return QIcon();
            continue;
        }
        bitmaps.append({file, size, QPixmap()});
    }
    // The callback goes back through store() and raises filesRead; the header reads above don't
    // count.
    const QIcon icon(new ScaledPictureEngine(bitmaps, [] { ++store().filesRead; }));
    pictures.loaded.insert(name, icon);
    return icon;
}

constexpr int ThreeScales = 3;
constexpr int OneScale = 1;

} // namespace

namespace Pictures {

// clang-format off
QIcon Action() { return picture(QStringLiteral("Action"), ThreeScales); }
QIcon closeLock() { return picture(QStringLiteral("closeLock"), ThreeScales); }
QIcon openlock() { return picture(QStringLiteral("openlock"), ThreeScales); }
QIcon FormulierungshilfenBuch4A1() { return picture(QStringLiteral("FormulierungshilfenBuch4A1"), OneScale); }
QIcon about_bg_qrv() { return picture(QStringLiteral("about_bg_qrv"), ThreeScales); }
QIcon RasterKopfnotenformular1() { return picture(QStringLiteral("RasterKopfnotenformular1"), OneScale); }
QIcon Ve11Rerarazeda() { return picture(QStringLiteral("Ve11Rerarazeda"), ThreeScales); }
QIcon reveal() { return picture(QStringLiteral("reveal"), ThreeScales); }
QIcon uebernehmenicon() { return picture(QStringLiteral("uebernehmenicon"), ThreeScales); }
QIcon warning() { return picture(QStringLiteral("warning"), ThreeScales); }
QIcon AddCart_small() { return picture(QStringLiteral("AddCart_small"), ThreeScales); }
QIcon Trash_small() { return picture(QStringLiteral("Trash_small"), ThreeScales); }
QIcon Flag_D() { return picture(QStringLiteral("Flag_D"), ThreeScales); }
QIcon Flag_CH() { return picture(QStringLiteral("Flag_CH"), ThreeScales); }
// clang-format on

QSize pictureSize(const QIcon &picture)
{
    // The narrowest available size is taken as the scale-1 size. A null icon lists no sizes, so an
    // empty QSize comes back.
    QSize smallest;
    for (const QSize &size : picture.availableSizes()) {
        if (smallest.isEmpty() || size.width() < smallest.width())
            smallest = size;
    }
    return smallest;
}

void setFolder(const QString &folder)
{
    // Changing the folder leaves cached pictures as they are; forgetAll makes the next requests
    // look in the new folder.
    store().folder = folder;
}

QString folder()
{
    return store().folder;
}

int filesRead()
{
    return store().filesRead;
}

void forgetAll()
{
    // Only the cache is cleared; the filesRead count carries on from where it was.
    store().loaded.clear();
}

} // namespace Pictures
