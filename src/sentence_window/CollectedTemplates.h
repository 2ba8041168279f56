#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The sentences the window put into the collect field, kept as the templates
// they were composed from and in their order, so that a new first name or sex
// reaches every one of them. The field is only recomposed while it holds
// exactly what was composed from them: text the teacher typed into it is the
// teacher's and is never overwritten.
class CollectedTemplates {
public:
    // Composes a template for the student of the moment.
    using Compose = std::function<QString(const QString &)>;

    // The collect field's text after a pick: the sentence alone, or appended
    // to the field's text.
    QString pick(const QString &fieldText, const QString &sentenceTemplate, bool append, const Compose &compose);
    // The field's text composed anew for the student of the moment; none when
    // the field no longer holds exactly the composed templates.
    std::optional<QString> recomposed(const QString &fieldText, const Compose &compose);

private:
    struct Entry {
        QString sentenceTemplate;
        bool appended = false;
    };
    QString composeAll(const Compose &compose) const;

    QList<Entry> m_entries;
    // The field's text as last composed from m_entries; none once the field
    // holds text the window did not compose.
    std::optional<QString> m_composition = QString();
};
