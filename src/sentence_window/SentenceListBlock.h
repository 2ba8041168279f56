#pragma once

#include <QString>
#include <QStringList>

// The text of the sentence list's rows, and the block stored for an edited
// list. Plain rules, without widgets.
namespace SentenceListBlock {

// The rows as text: every row followed by a line end ("\n"), then the line
// ends at the end taken away. So the empty rows at the end (the room for new
// sentences) vanish, while an empty row between sentences stays an empty
// line; rows that are all empty give the empty text.
QString listText(const QStringList &rows);

// The block stored for the rows of an edited list: their text with CR between
// the lines, as the database keeps its blocks. The notice that a criterion
// has no Du-form sentences is no sentence: a row holding it is left out.
QString storedBlock(QStringList rows);

} // namespace SentenceListBlock
