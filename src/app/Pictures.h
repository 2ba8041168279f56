#pragma once

#include <QIcon>
#include <QString>

// The program's fourteen pictures, one accessor each. The first request finds
// the picture's PNG files in the program's resources, the scale-1 file and,
// where the picture has them, its "@2x" and "@3x" files, as one picture that
// holds a bitmap per scale; each bitmap is read once, when first drawn at its
// scale (ScaledPictureEngine), and later requests return the same picture. A
// picture whose scale-1 file cannot be read is none (a null QIcon) and is
// tried again at the next request, so a window shows without it.
namespace Pictures {

QIcon Action();
QIcon closeLock();
QIcon openlock();
QIcon FormulierungshilfenBuch4A1(); // one resolution only
QIcon about_bg_qrv();
QIcon RasterKopfnotenformular1(); // one resolution only
QIcon Ve11Rerarazeda();
QIcon reveal();
QIcon uebernehmenicon();
QIcon warning();
QIcon AddCart_small();
QIcon Trash_small();
QIcon Flag_D();
QIcon Flag_CH();

// The size of a picture's scale-1 bitmap, in which it is drawn as a backdrop;
// empty for none.
QSize pictureSize(const QIcon &picture);

// Where the files are read from: ":/pictures" (compiled into the program)
// unless tests point it elsewhere. Loaded pictures are kept either way.
void setFolder(const QString &folder);
QString folder();
// The bitmaps read so far, and forgetting every loaded picture; both for
// tests.
int filesRead();
void forgetAll();

} // namespace Pictures
