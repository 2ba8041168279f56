#include "printing/FittedText.h"

#include "printing/Graphics.h"

namespace {

const QString Ellipsis = QStringLiteral("…");

// The first `keep` characters of a text, without the blanks at their end,
// followed by "…".
QString cutAfter(const QString &text, qsizetype keep)
{
    QString cut = text.left(keep);
    while (!cut.isEmpty() && cut.back().isSpace())
        cut.chop(1);
    return cut + Ellipsis;
}

// Whether a cut after `keep` characters parts a surrogate pair: the first
// half alone is measured as a glyph of its own, which may be wider or
// narrower than the whole character.
bool partsPair(const QString &text, qsizetype keep)
{
    return keep > 0 && keep < text.size() && text[keep - 1].isHighSurrogate() && text[keep].isLowSurrogate();
}

} // namespace

QString fittedText(const Graphics &g, const QString &text, double room)
{
    if (g.stringWidth(text) <= room)
        return text;
    const auto fits = [&](qsizetype keep) { return g.stringWidth(cutAfter(text, keep)) <= room; };
    // A cut that parts a pair is judged by the whole characters before it;
    // so judged, a cut that keeps more is never narrower.
    const auto judgedToFit = [&](qsizetype keep) { return fits(partsPair(text, keep) ? keep - 1 : keep); };
    // The longest cut that fits lies between one known to fit (none kept:
    // "…" alone) and one known not to (all kept; never a cut itself). Most
    // texts that do not fit run over by a few characters: the search steps
    // back from the end 1, 2, 4, ... characters at a time until a cut fits,
    // then halves the last step until the two are neighbours.
    qsizetype fit = 0;
    qsizetype tooWide = text.size();
    for (qsizetype step = 1; tooWide - step > 0; step *= 2) {
        if (judgedToFit(tooWide - step)) {
            fit = tooWide - step;
            break;
        }
        tooWide -= step;
    }
    while (tooWide - fit > 1) {
        const qsizetype keep = fit + (tooWide - fit) / 2;
        if (judgedToFit(keep))
            fit = keep;
        else
            tooWide = keep;
    }
    // The search may end on the half of a pair right after the longest whole
    // cut that fits; the half stays only where it fits itself, as it did when
    // every cut was tried from the longest down.
    if (partsPair(text, fit) && !fits(fit))
        --fit;
    return fit == 0 ? Ellipsis : cutAfter(text, fit);
}
