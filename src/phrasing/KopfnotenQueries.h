#pragma once

#include "phrasing/RecordSet.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <functional>
#include <optional>

class SentenceDatabase;
class UiServices;
struct MessageDialogRequest;

// The conduct-grade criteria of `Kopfnotensaetze`: the lists of main and sub
// categories, the sentence for a rated group, and the write-back of a group's
// weight and criterion text. A sentence group has a group row (`Satznr` 0)
// and a sentence row for each rating r from 1 to 5 (`Satznr` 6 - r). Lists are
// lines joined by the platform line end; a failed select or a connection that
// is not open gives the empty text. Every value is bound.
class KopfnotenQueries {
public:
    // Says the "FEHLER" message of a failed update in place of the dialog
    // shown at once: a caller in the middle of a keystroke, where no modal
    // dialog may open, says it later.
    using FailureReport = std::function<void(const MessageDialogRequest &message)>;

    // Without `report` a failed update shows its dialog through `ui` at once.
    KopfnotenQueries(SentenceDatabase &db, UiServices &ui, FailureReport report = {});

    // The main categories of the group rows, in group-number order.
    QString GetKopfnotenMainCats();
    // The sub-categories of one main category, in group-number order.
    QString GetKopfnotenSubCats(const QString &mainCat);
    // The sub-categories of every main category at once, each list as
    // GetKopfnotenSubCats gives it: one read where a window or a sheet needs
    // them all. A main category without group rows is not in it.
    QHash<QString, QString> GetKopfnotenSubCatsOfAll();
    // The group row (`Satznr` 0) of every criterion, identical rows once, in
    // group-number order, with the columns Kategorie, Unterkategorie,
    // Satzgruppennr, Satz, Gewicht and Aenderbar. Nothing when the select fails.
    std::optional<RecordSet> GetKopfnotenCriteria();
    // The sentence of group `sgn` for `rating` (1 to 5; 0 or less gives the
    // group row's criterion text), in the Du form when `du`. The student's sex
    // does not change it. Empty when the group has no such row.
    QString getKopfnotenSentence(const QString &sgn, qint64 rating, bool male, bool du);
    // Every rated sentence of the catalogue at once, in the Du form when
    // `du`, by sentenceKey: one read for a hand-over of many criteria, where
    // one query per criterion would scan the table each time. Where a group
    // has several rows for a rating, the first read counts, as for
    // getKopfnotenSentence.
    QHash<QString, QString> getKopfnotenSentences(bool du);
    static QString sentenceKey(const QString &sgn, qint64 rating);

    // Set the weight or the criterion text of a group row. The change is in
    // the file when these return; a failed update is said in the "FEHLER"
    // message with the database's error code and answers false.
    bool PutGewicht2SGN(const QString &mainCat, const QString &subCat, const QString &sgn, double weight);
    bool PutSatz2SGN(const QString &mainCat, const QString &subCat, const QString &sgn, const QString &text);

    // The `Satznr` of the row that holds the sentence for a rating.
    static qint64 rowForRating(qint64 rating) { return rating > 0 ? 6 - rating : 0; }

private:
    bool update(const QString &sql, const QVariant &value, const QString &mainCat, const QString &subCat,
                const QString &sgn, const QString &failureText);

    SentenceDatabase &m_db;
    UiServices &m_ui;
    FailureReport m_report;
};
