/*
 * Builds the sheet from two tables. specs() gives each key, a set name and member index, its
 * class, parent, box and text: the window controls, six blocks and a few pixel corrections.
 * steps() gives the order of construction as runs of keys in fifteen steps. CreateControlsStep
 * expands each run and creates its controls in turn, so a block's canvas must come before its
 * children, which look the canvas up by name in the ControlSets. ResetContents reads the same
 * table back through each control's name and Index property.
 */
#include "form_layout/KopfnotenformularLayout.h"

#include "app/BackdropCanvas.h"
#include "app/Pictures.h"
#include "app/ShellFonts.h"
#include "form_layout/ControlSets.h"
#include "printing/KNFormText.h"
#include "printing/KNRatingBarCanvas.h"

#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QList>
#include <QStringList>

#include <array>

namespace KopfnotenformularLayout {

namespace {

using Key = QPair<QString, int>;
constexpr int NoIndex = ControlSets::NoIndex;

enum class ControlClass { Label, FormText, Canvas, RatingBar };

// A label's text is made smaller to fit its box down to this size.
constexpr int SmallestFittedSize = 9;

// One control's layout: its class, parent (a block canvas, or "" for the
// window), box, initial text and text style. Text size 0 is the system
// font's own size.
struct ControlSpec {
    ControlClass kind = ControlClass::Label;
    QString parent;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    QString text;
    // In applyText, 0 selects ShellFonts::DefaultSize.
    int textSize = 0;
    bool bold = false;
    // A centred label is never made smaller to fit its box.
    bool centred = false;
};

// --- The layout data ---

// Controls on the window itself.
void addWindowControls(QHash<Key, ControlSpec> &specs)
{
    using C = ControlClass;
    // Single controls carry NoIndex. The two main-category labels and bars are members 0 and 1,
    // one for each column.
    specs[{StaticText1, NoIndex}] = {C::Label, {}, 254, 8, 163, 20, KopfnotenformularTexts::Title, 0, true, false};
    specs[{NameStaticText, NoIndex}] = {C::Label, {}, 418, 8, 272, 20, {}, 0, true, false};
    specs[{MainCat_StaticText, 0}] = {C::Label, {}, 25, 32, 139, 18, QStringLiteral("-"), 11, false, false};
    specs[{MainCat_StaticText, 1}] = {C::Label, {}, 423, 32, 136, 18, QStringLiteral("-"), 11, false, false};
    specs[{KNRatingBarMain, 0}] = {C::RatingBar, {}, 150, 36, 212, 16, {}, 0, false, false};
    specs[{KNRatingBarMain, 1}] = {C::RatingBar, {}, 546, 36, 212, 16, {}, 0, false, false};
    // The block rows start 159, then 158 apart.
    const std::array<QPoint, 6> canvasAt = {QPoint(20, 53),  QPoint(20, 212),  QPoint(20, 370),
                                            QPoint(418, 53), QPoint(418, 212), QPoint(418, 370)};
    // Each canvas is keyed by its plain name with NoIndex, so createControl can find a block's
    // parent through control(canvas(b)) with the default index.
    for (int b = 1; b <= 6; ++b) {
        const QPoint at = canvasAt[b - 1];
        specs[{canvas(b), NoIndex}] = {C::Canvas, {}, at.x(), at.y(), 342, 152, {}, 0, false, false};
    }
}

// Column headers of a block, from "G" to "++", at the block's top.
struct Column {
    int left;
    QString header;
    int headerSize;
};
const std::array<Column, 6> &columns()
{
    // Header positions run 15 pixels apart from 253 to 327, except 268 to 282, which is 14. The
    // same lefts place the weight cells in column 0 and the rating cells in columns 1 to 5.
    static const std::array<Column, 6> table = {{{253, QStringLiteral("G"), 10},
                                                 {268, QStringLiteral("--"), 9},
                                                 {282, QStringLiteral("-"), 9},
                                                 {297, QStringLiteral("\u2022"), 9},
                                                 {312, QStringLiteral("+"), 9},
                                                 {327, QStringLiteral("++"), 9}}};
    return table;
}

int rowTop(int row)
{
    // Row 0 sits at 17 and row 8 at 17 + 120 = 137, each row 15 pixels below the last.
    return 17 + 15 * row;
}

// Where the template does not hold: the text column of blocks 2 to 6 lies a
// pixel lower, block 3's title two, and a few cells are a pixel off.
const std::array<int, 6> BlockTitleTop = {2, 3, 4, 3, 3, 3};
// The top of criterion 1 in each block. Criterion k sits 15 * (k - 1) below it: block 2's
// criterion 8 lands at 18 + 105 = 123, which Deviations moves to 124.
const std::array<int, 6> BlockFirstTextTop = {17, 18, 18, 18, 18, 18};
struct TopDeviation {
    const char *set;
    int index;
    int top;
};
// Each entry overwrites only the top of one spec that the blocks have already built. The set names
// written out here must match what textSet and ratingSet produce: rating 2 of block 5 is
// "KNRating_M_5".
const TopDeviation Deviations[] = {
    {"KNStaticText_2", 8, 124}, {"KNStaticText_2", 9, 139}, // block 2, criteria 8 and 9
    {"KNRating_M_5", 1, 33},    {"KNRating_O_5", 1, 33},    {"KNRating_P_5", 1, 33}, {"KNRating_PP_5", 1, 33},
    {"KNRating_M_6", 0, 18},    {"KNRating_O_6", 0, 18},    {"KNRating_P_6", 0, 18}, {"KNRating_PP_6", 0, 18},
};

void addBlock(QHash<Key, ControlSpec> &specs, int b)
{
    using C = ControlClass;
    const QString parent = canvas(b);
    const QString dash = QStringLiteral("-");
    // Member 0 is the bold block title at the block's own title top. Members 1 to 9 are the
    // criterion texts.
    specs[{textSet(b), 0}] = {C::FormText, parent, 5, BlockTitleTop[b - 1], 120, 11, dash, 9, true, false};
    for (int k = 1; k <= 9; ++k)
        specs[{textSet(b), k}] = {C::FormText, parent, 9,    BlockFirstTextTop[b - 1] + 15 * (k - 1), 240, 11, dash,
                                  9,           false,  false};
    for (int c = 0; c < 6; ++c) {
        const Column &column = columns()[c];
        // Header labels are numbered singles: block b takes StaticText 6b - 4 to 6b + 1. Block 1
        // takes StaticText2 to 7 and block 6 takes StaticText32 to 37, the same numbers the S runs
        // in steps() create.
        const QString header = QStringLiteral("StaticText%1").arg(6 * b - 4 + c);
        specs[{header, NoIndex}] = {C::Label, parent,        column.left,       2,    12,
                                    14,       column.header, column.headerSize, true, true};
    }
    for (int r = 0; r <= 8; ++r) {
        // Each row r from 0 to 8 gets a weight cell in the "G" column and one rating cell in each
        // of columns 1 to 5. A weight cell starts with a dash and a rating cell with no text.
        specs[{weightSet(b), r}] = {C::Label, parent, columns()[0].left, rowTop(r), 12, 14, dash, 10, false, true};
        for (int rating = 1; rating <= 5; ++rating)
            specs[{ratingSet(b, rating), r}] = {C::Label, parent, columns()[rating].left, rowTop(r), 12, 14, {}, 10,
                                                true,     true};
    }
    // The block's result bar is member b - 1 of the shared set KNRatingBarCanvas1, placed on the
    // block canvas beside the title.
    specs[{KNRatingBarCanvas1, b - 1}] = {C::RatingBar, parent, 119, 3, 128, 12, {}, 0, false, false};
}

const QHash<Key, ControlSpec> &specs()
{
    // Built once on first use. The deviations go in last so that they override the template tops.
    static const QHash<Key, ControlSpec> table = [] {
        QHash<Key, ControlSpec> specs;
        addWindowControls(specs);
        for (int b = 1; b <= 6; ++b)
            addBlock(specs, b);
        for (const TopDeviation &deviation : Deviations)
            specs[{QString::fromLatin1(deviation.set), deviation.index}].top = deviation.top;
        return specs;
    }();
    return table;
}

// --- The order of construction ---

// A run of controls: single controls, members `from` to `to` of one set, or
// row by row over several sets (for each row, that member of each set).
struct Run {
    // Singles use names only, with NoIndex. Members uses the first name with members from `from`
    // to `to`. RowByRow goes through the rows `from` to `to` and, within each row, through every
    // set in the listed order.
    enum Kind { Singles, Members, RowByRow } kind;
    QStringList names;
    int from = 0;
    int to = 0;
};
Run S(const QStringList &names)
{
    return {Run::Singles, names, 0, 0};
}
// S("StaticText", 2, 7) yields StaticText2 to StaticText7, each with NoIndex.
Run S(const char *prefix, int from, int to) // numbered singles "StaticText<from>" ...
{
    QStringList names;
    for (int n = from; n <= to; ++n)
        names << QString::fromLatin1(prefix) + QString::number(n);
    return {Run::Singles, names, 0, 0};
}
Run M(const char *set, int from, int to)
{
    return {Run::Members, {QString::fromLatin1(set)}, from, to};
}
Run M(const char *set, int member)
{
    return M(set, member, member);
}
// X(O1P1PP1, 0, 3) yields O 0, P 0, PP 0, O 1 and so on up to PP 3: twelve keys.
Run X(const QStringList &sets, int fromRow, int toRow)
{
    return {Run::RowByRow, sets, fromRow, toRow};
}

const QStringList O1P1PP1 = {"KNRating_O_1", "KNRating_P_1", "KNRating_PP_1"};
const QStringList O2P2PP2 = {"KNRating_O_2", "KNRating_P_2", "KNRating_PP_2"};
const QStringList O3P3PP3 = {"KNRating_O_3", "KNRating_P_3", "KNRating_PP_3"};
const QStringList M4toPP4 = {"KNRating_M_4", "KNRating_O_4", "KNRating_P_4", "KNRating_PP_4"};
const QStringList M5toPP5 = {"KNRating_M_5", "KNRating_O_5", "KNRating_P_5", "KNRating_PP_5"};
const QStringList M6toPP6 = {"KNRating_M_6", "KNRating_O_6", "KNRating_P_6", "KNRating_PP_6"};

// The fifteen steps `_CreateControls0` to `_CreateControls14`: 30 controls in
// each of the first thirteen, 29 in step 13 and 19 in step 14.
const QList<QList<Run>> &steps()
{
    // Every key these runs expand to must exist in specs(). In each block, the canvas appears
    // before any run placed on it, because createControl finds the parent among the controls
    // already registered.
    static const QList<QList<Run>> table = {
        {S({"StaticText1", "NameStaticText", "Canvas1"}), M("KNStaticText_1", 0, 9), S("StaticText", 2, 7),
         M("KNGewichtCol_1", 0), M("KNRating_MM_1", 0), M("KNGewichtCol_1", 1, 8), M("KNRating_MM_1", 1)},
        {M("KNRating_MM_1", 2, 8), M("KNRating_M_1", 0, 8), X(O1P1PP1, 0, 3), M("KNRating_O_1", 4),
         M("KNRating_P_1", 4)},
        {M("KNRating_PP_1", 4), X(O1P1PP1, 5, 8), M("KNRatingBarCanvas1", 0), S({"Canvas2"}), M("KNStaticText_2", 0, 9),
         S("StaticText", 8, 12)},
        {S({"StaticText13"}), M("KNGewichtCol_2", 0, 8), M("KNRating_MM_2", 0, 8), M("KNRating_M_2", 0, 8),
         M("KNRating_O_2", 0), M("KNRating_P_2", 0)},
        {M("KNRating_PP_2", 0), X(O2P2PP2, 1, 8), M("KNRatingBarCanvas1", 1), S({"Canvas3"}),
         M("KNStaticText_3", 0, 2)},
        {M("KNStaticText_3", 3, 9), S("StaticText", 14, 19), M("KNGewichtCol_3", 0, 8), M("KNRating_MM_3", 0, 7)},
        {M("KNRating_MM_3", 8), M("KNRating_M_3", 0, 8), X(O3P3PP3, 0, 5), M("KNRating_O_3", 6), M("KNRating_P_3", 6)},
        {M("KNRating_PP_3", 6), X(O3P3PP3, 7, 8), M("KNRatingBarCanvas1", 2), S({"Canvas4"}), M("KNStaticText_4", 0, 9),
         S("StaticText", 20, 25), M("KNGewichtCol_4", 0, 4)},
        {M("KNGewichtCol_4", 5, 8), M("KNRating_MM_4", 0), X(M4toPP4, 0, 5), M("KNRating_M_4", 6)},
        {M("KNRating_O_4", 6), M("KNRating_P_4", 6), M("KNRating_PP_4", 6), X(M4toPP4, 7, 8), M("KNRating_MM_4", 1, 8),
         M("KNRatingBarCanvas1", 3), S({"Canvas5"}), M("KNStaticText_5", 0, 8)},
        {M("KNStaticText_5", 9), S("StaticText", 26, 31), M("KNGewichtCol_5", 0, 8), M("KNRating_MM_5", 0, 8),
         M("KNRating_M_5", 0), M("KNRating_O_5", 0), M("KNRating_P_5", 0), M("KNRating_PP_5", 0), M("KNRating_M_5", 1)},
        {M("KNRating_O_5", 1), M("KNRating_P_5", 1), M("KNRating_PP_5", 1), X(M5toPP5, 2, 7), M("KNRating_M_5", 8),
         M("KNRating_O_5", 8), M("KNRating_P_5", 8)},
        {M("KNRating_PP_5", 8), M("KNRatingBarCanvas1", 4), S({"Canvas6"}), M("KNStaticText_6", 0, 9),
         S("StaticText", 32, 37), M("KNGewichtCol_6", 0, 8), M("KNRating_MM_6", 0, 1)},
        {M("KNRating_MM_6", 2, 8), X(M6toPP6, 0, 4), M("KNRating_M_6", 5), M("KNRating_O_6", 5)},
        {M("KNRating_P_6", 5), M("KNRating_PP_6", 5), X(M6toPP6, 6, 8), M("KNRatingBarCanvas1", 5),
         M("MainCat_StaticText", 0, 1), M("KNRatingBarMain", 0, 1)},
    };
    return table;
}

// Both bounds are inclusive, so a Members run from 1 to 8 gives eight keys and a single-member run
// gives one.
QList<Key> expand(const Run &run)
{
    QList<Key> keys;
    switch (run.kind) {
    case Run::Singles:
        for (const QString &name : run.names)
            keys.append({name, NoIndex});
        break;
    case Run::Members:
        for (int member = run.from; member <= run.to; ++member)
            keys.append({run.names.first(), member});
        break;
    case Run::RowByRow:
        for (int row = run.from; row <= run.to; ++row)
            for (const QString &set : run.names)
                keys.append({set, row});
        break;
    }
    return keys;
}

// --- Building one control ---

QWidget *newControl(ControlClass kind, QWidget *parent)
{
    // Label, like any kind not listed here, becomes a plain QLabel.
    switch (kind) {
    case ControlClass::FormText:
        return new KNFormText(parent);
    case ControlClass::Canvas:
        return new BackdropCanvas(parent);
    case ControlClass::RatingBar:
        return new KNRatingBarCanvas(parent);
    case ControlClass::Label:
        break;
    }
    return new QLabel(parent);
}

void applyText(QWidget *control, const ControlSpec &spec)
{
    // A control that is not a QLabel keeps its default text and font.
    auto *label = qobject_cast<QLabel *>(control);
    if (!label)
        return;
    // A left-aligned label starts at its spec size, or the default size for 0. Each pass lowers
    // the pixel size by one until the text fits the box width or the size reaches 9, so a long
    // text may still overflow at 9.
    int size = spec.textSize > 0 ? spec.textSize : ShellFonts::DefaultSize;
    QFont font = ShellFonts::systemFont(size, spec.bold);
    // A left-aligned text runs out of its box at the right and loses its end
    // (the title its colon) where this system's font is wider than the one
    // the form was laid out for: it is set as much smaller as it needs.
    while (!spec.centred && size > SmallestFittedSize && QFontMetrics(font).horizontalAdvance(spec.text) > spec.width) {
        font.setPixelSize(--size);
    }
    label->setFont(font);
    label->setAlignment(spec.centred ? Qt::AlignHCenter | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    label->setText(spec.text);
}

void createControl(const Key &key, QWidget *window, ControlSets &controls)
{
    // A block child's spec names its canvas, and controls.control looks that canvas up by name.
    // This needs an earlier run to have created it.
    const ControlSpec &spec = specs()[key];
    QWidget *parent = spec.parent.isEmpty() ? window : controls.control(spec.parent);
    // Counted before the new control is made, so a parent's first child gets TabIndex 0, the next
    // 1, and so on in construction order.
    const int tabIndex = parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size();
    QWidget *control = newControl(spec.kind, parent);
    // The object name is the set name without its index. The index goes into the "Index" property,
    // and ResetContents rebuilds the spec key from the two.
    control->setObjectName(key.first);
    controls.add(key.first, key.second, control);

    if (auto *canvas = qobject_cast<BackdropCanvas *>(control)) {
        canvas->setBackdrop(Pictures::RasterKopfnotenformular1());
        // The block canvas takes no input; its controls stay enabled.
        canvas->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    control->setProperty("Index", key.second);
    control->setProperty("TabIndex", tabIndex);
    control->setGeometry(spec.left, spec.top, spec.width, spec.height);
    applyText(control, spec);
    if (auto *bar = qobject_cast<KNRatingBarCanvas *>(control)) {
        // Bars start with value 0.0 and a pFontSize of 8, written straight to their fields.
        bar->value = 0.0;
        bar->pFontSize = 8;
    }
}

} // namespace

int block(int mainCat, int subCat)
{
    // Main categories outside 1 to 2 and sub-categories outside 1 to 3 give 0. Main category 2
    // with sub-category 1 gives block 4.
    if (mainCat < 1 || mainCat > 2 || subCat < 1 || subCat > 3)
        return 0;
    return (mainCat - 1) * 3 + subCat;
}

QString textSet(int block)
{
    return QStringLiteral("KNStaticText_%1").arg(block);
}

QString weightSet(int block)
{
    return QStringLiteral("KNGewichtCol_%1").arg(block);
}

QString ratingSet(int block, int rating)
{
    // Rating 1 maps to MM and rating 5 to PP, so ratingSet(3, 4) is "KNRating_P_3".
    static const std::array<const char *, 5> columnNames = {"MM", "M", "O", "P", "PP"};
    if (rating < 1 || rating > 5)
        return {};
    return QStringLiteral("KNRating_%1_%2").arg(QLatin1String(columnNames[rating - 1])).arg(block);
}

QString canvas(int block)
{
    return QStringLiteral("Canvas%1").arg(block);
}

void CreateControlsStep(int step, QWidget *window, ControlSets &controls)
{
    // Creates runs and keys in their listed order, which fixes each control's TabIndex among its
    // siblings.
    for (const Run &run : steps().at(step))
        for (const Key &key : expand(run))
            createControl(key, window, controls);
}

void CreateControls(QWidget *window, ControlSets &controls)
{
    // Calling CreateControlsStep for 0 to 14 one at a time, in this order, gives the same result.
    for (int step = 0; step < ConstructionSteps; ++step)
        CreateControlsStep(step, window, controls);
}

void ResetContents(const ControlSets &controls)
{
    for (QWidget *control : controls.all()) {
        // A single control's Index holds NoIndex, which toInt returns as it was, so the key
        // matches its spec.
        const Key key(control->objectName(), control->property("Index").toInt());
        if (auto *label = qobject_cast<QLabel *>(control))
            label->setText(specs()[key].text);
        else if (auto *bar = qobject_cast<KNRatingBarCanvas *>(control))
            bar->setValue(0.0);
    }
}

} // namespace KopfnotenformularLayout
