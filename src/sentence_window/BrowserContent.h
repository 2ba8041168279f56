#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// What the sentence window's lists show for the texts the phrasing queries
// give (lines joined by "\n"), and how a picked sentence goes into the
// collect field. Plain rules, without widgets.
namespace BrowserContent {

// Empty rows below the sentences of a list: room for new sentences while the
// list is edited.
inline constexpr int EmptySentenceRows = 5;

// The lowest and highest class level the class pop-up offers.
inline constexpr qint64 LowestClassLevel = 1;
inline constexpr qint64 HighestClassLevel = 10;

// The rows of a category list: its non-empty lines, in order.
QStringList categoryRows(const QString &lines);

// The text the sentence list shows for the block fetched for one criterion
// and section: the block, or the notice when a Du-form block holds no
// sentence at all.
QString sentenceListText(const QString &block, bool useDu);

// The rows of the sentence list for that text: one row per line, empty
// lines included, then the empty rows. An empty text gives only the empty
// rows, so no other criterion's sentences stay in view.
QStringList sentenceRows(const QString &text);

// The class level the class pop-up shows for a stored last class: a stored
// value outside the offered range (an edited preferences file) is taken to
// the nearest level offered.
qint64 offeredClassLevel(qint64 storedClass);

// The collect field after a pick: the sentence alone, or, appending, the old
// text, one blank and the sentence (the blank also before the first one).
QString collected(const QString &fieldText, const QString &sentence, bool append);

} // namespace BrowserContent
