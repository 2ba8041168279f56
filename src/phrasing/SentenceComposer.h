#pragma once

#include <QString>

class SentenceTextQueries;

// Composes stored sentence templates for one student, and resolves the
// sentence-number lists a teacher types.
//
// A template holds plain text; alternatives "#male/female#" (further "/"
// fields are ignored, an alternative without "/" is the male wording and the
// female one is empty; alternatives do not nest, and an unclosed "#" drops the
// rest of the text); "_" for the first name and "_s" for its genitive
// ("Annas", "Jonas'"). Comparisons are case-sensitive.
class SentenceComposer {
public:
    // The template for a boy (`male`) or a girl with the first name `name`.
    // With an empty name every "_" stays in place.
    static QString KV_formSentence(const QString &sentenceTemplate, bool male, const QString &name);

    // The wording for one sex of one alternative, given with its "#" signs.
    static QString KV_getPart(const QString &alternative, bool male);

    // Resolves a list such as "1-2, 3-2": items separated by ",", each a
    // sentence number and a line number joined by "-". Every item that has
    // exactly one "-" adds a blank and that line (not yet composed), or a
    // marker naming the item when there is no such line; the marker adds a
    // reminder while the Du form is set. Other items are dropped silently.
    static QString getSentences2NumList(SentenceTextQueries &texts, const QString &list, const QString &classLevel,
                                        bool useDu);

    // The marker that stands for an item whose sentence does not exist.
    static QString missingSentenceMarker(const QString &item, bool useDu);
};
