#include "sentence_window/CollectedTemplates.h"

#include "sentence_window/BrowserContent.h"

QString CollectedTemplates::pick(const QString &fieldText, const QString &sentenceTemplate, bool append,
                                 const Compose &compose)
{
    const QString text = BrowserContent::collected(fieldText, compose(sentenceTemplate), append);
    // A replacing pick, or one into an empty field, starts a new collection.
    if (!append || fieldText.isEmpty())
        m_entries.clear();
    else if (m_composition != fieldText) {
        // Appended to the teacher's own text: the field is no longer ours.
        m_entries.clear();
        m_composition.reset();
        return text;
    }
    m_entries << Entry{sentenceTemplate, append};
    m_composition = text;
    return text;
}

std::optional<QString> CollectedTemplates::recomposed(const QString &fieldText, const Compose &compose)
{
    if (m_entries.isEmpty() || m_composition != fieldText)
        return std::nullopt;
    m_composition = composeAll(compose);
    return m_composition;
}

QString CollectedTemplates::composeAll(const Compose &compose) const
{
    QString text;
    for (const Entry &entry : m_entries)
        text = BrowserContent::collected(text, compose(entry.sentenceTemplate), entry.appended);
    return text;
}
