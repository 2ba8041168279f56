// The application object's phrasing queries, updates and composition. Each
// operation hands its work to a class in phrasing/ and keeps the category
// lists of App up to date.
#include "app/App.h"

#include "phrasing/CategoryQueries.h"
#include "phrasing/KopfnotenQueries.h"
#include "phrasing/SentenceComposer.h"
#include "phrasing/SentenceTextQueries.h"
#include "phrasing/StandardSentenceQueries.h"

namespace {

// Before the first opening there is no connection object; the queries then
// answer as on a closed connection instead of failing.
SentenceDatabase &connection(const std::shared_ptr<SentenceDatabase> &db)
{
    // Built on the first call that finds pSentenceDB null and kept until exit, so every query
    // class works against this one default-constructed object and never against a null reference.
    static SentenceDatabase neverOpened;
    return db ? *db : neverOpened;
}

} // namespace

// One query fills two members, and pKVCategories and pKVCategoriesSuperCat are replaced together
// so they stay matched. The companion requests write the same pKVCategories, and whichever ran
// last holds. The result is always 0.
qint64 App::GetCategories(const QString &classLevel)
{
    const CategoryQueries::Criteria criteria = CategoryQueries(connection(pSentenceDB)).GetCategories(classLevel);
    pKVCategories = criteria.categories;
    pKVCategoriesSuperCat = criteria.superCategories;
    return 0;
}

// Replaces pKVSuperCategories with the query's answer and always returns 0, so callers read the
// member, not the result.
qint64 App::GetSuperCategories(const QString &classLevel)
{
    pKVSuperCategories = CategoryQueries(connection(pSentenceDB)).GetSuperCategories(classLevel);
    return 0;
}

// Each level narrows by one more key: class level, then super-category, main category and
// sub-category, down to sections. Every call builds a fresh CategoryQueries over the current
// connection, so a database replaced by an opening is used from the next call on.
QString App::GetMainCats(const QString &classLevel, const QString &superCat)
{
    return CategoryQueries(connection(pSentenceDB)).GetMainCats(classLevel, superCat);
}

QString App::GetSubCats(const QString &classLevel, const QString &superCat, const QString &mainCat)
{
    return CategoryQueries(connection(pSentenceDB)).GetSubCats(classLevel, superCat, mainCat);
}

QString App::GetSubCatSections(const QString &classLevel, const QString &superCat, const QString &mainCat,
                               const QString &subCat)
{
    return CategoryQueries(connection(pSentenceDB)).GetSubCatSections(classLevel, superCat, mainCat, subCat);
}

// Addresses a block by its four names, while the overload below takes a single key instead; du and
// numbered go to the query unchanged.
QString App::GetSentences2Category(const QString &superCat, const QString &mainCat, const QString &subCat,
                                   const QString &section, qint64 classLevel, bool du, bool numbered)
{
    return SentenceTextQueries(connection(pSentenceDB))
        .GetSentences2Category(superCat, mainCat, subCat, section, classLevel, du, numbered);
}

QString App::GetSentences2Category(const QString &key, qint64 classLevel, bool du, bool numbered)
{
    return SentenceTextQueries(connection(pSentenceDB)).GetSentences2Category(key, classLevel, du, numbered);
}

QString App::GetSentences2CatNumber(qint64 nr, const QString &classLevel, bool du)
{
    return SentenceTextQueries(connection(pSentenceDB)).GetSentences2CatNumber(nr, classLevel, du);
}

QString App::getSentence2Number(qint64 nr, qint64 line, const QString &classLevel, bool du)
{
    return SentenceTextQueries(connection(pSentenceDB)).getSentence2Number(nr, line, classLevel, du);
}

QString App::GetRandSentence2Category(const QString &superCat, const QString &mainCat, const QString &subCat,
                                      const QString &section, qint64 classLevel, bool du)
{
    return SentenceTextQueries(connection(pSentenceDB))
        .GetRandSentence2Category(superCat, mainCat, subCat, section, classLevel, du);
}

// Writes a whole block back and passes on the query's success flag; the key overload that follows
// works the same way.
bool App::PutSentences2Category(const QString &superCat, const QString &mainCat, const QString &subCat,
                                const QString &section, qint64 classLevel, bool du, const QString &block)
{
    return SentenceTextQueries(connection(pSentenceDB))
        .PutSentences2Category(superCat, mainCat, subCat, section, classLevel, du, block);
}

bool App::PutSentences2Category(const QString &key, qint64 classLevel, bool du, const QString &block)
{
    return SentenceTextQueries(connection(pSentenceDB)).PutSentences2Category(key, classLevel, du, block);
}

// Touches no database and no member, so this and KV_getPart are const.
QString App::KV_formSentence(const QString &sentenceTemplate, bool male, const QString &name) const
{
    return SentenceComposer::KV_formSentence(sentenceTemplate, male, name);
}

QString App::KV_getPart(const QString &alternative, bool male) const
{
    return SentenceComposer::KV_getPart(alternative, male);
}

QString App::getSentences2NumList(const QString &list, const QString &classLevel)
{
    SentenceTextQueries texts(connection(pSentenceDB));
    // The du form is used only when preferences exist and ask for it; with pPrefs null the list is
    // composed in the other form. The composer reads sentences through texts, built over the same
    // connection as the other queries.
    return SentenceComposer::getSentences2NumList(texts, list, classLevel, pPrefs && pPrefs->GetUseDu());
}

QString App::GetKopfnotenMainCats()
{
    // Unlike the other query classes, KopfnotenQueries is handed the UI services along with the
    // connection.
    return KopfnotenQueries(connection(pSentenceDB), ui()).GetKopfnotenMainCats();
}

QString App::GetKopfnotenSubCats(const QString &mainCat)
{
    return KopfnotenQueries(connection(pSentenceDB), ui()).GetKopfnotenSubCats(mainCat);
}

QHash<QString, QString> App::GetKopfnotenSubCatsOfAll()
{
    return KopfnotenQueries(connection(pSentenceDB), ui()).GetKopfnotenSubCatsOfAll();
}

QString App::getKopfnotenSentence(const QString &sgn, qint64 rating, bool male, bool du)
{
    return KopfnotenQueries(connection(pSentenceDB), ui()).getKopfnotenSentence(sgn, rating, male, du);
}

QHash<QString, QString> App::getKopfnotenSentences(bool du)
{
    return KopfnotenQueries(connection(pSentenceDB), ui()).getKopfnotenSentences(du);
}

bool App::PutGewicht2SGN(const QString &mainCat, const QString &subCat, const QString &sgn, double weight)
{
    return KopfnotenQueries(connection(pSentenceDB), ui()).PutGewicht2SGN(mainCat, subCat, sgn, weight);
}

bool App::PutSatz2SGN(const QString &mainCat, const QString &subCat, const QString &sgn, const QString &text)
{
    return KopfnotenQueries(connection(pSentenceDB), ui()).PutSatz2SGN(mainCat, subCat, sgn, text);
}

// Replaces pStdKVCategories and always returns 0, like the other category fillers.
qint64 App::GetStdCategories()
{
    pStdKVCategories = StandardSentenceQueries(connection(pSentenceDB)).GetStdCategories();
    return 0;
}

QString App::GetSentences2CategoryStd(const QString &category)
{
    return StandardSentenceQueries(connection(pSentenceDB)).GetSentences2CategoryStd(category);
}

// Appendices belong to one standard sentence, picked by its category and sentence number.
QString App::GetAppendices2StdSentences(const QString &category, qint64 satznr)
{
    return StandardSentenceQueries(connection(pSentenceDB)).GetAppendices2StdSentences(category, satznr);
}
