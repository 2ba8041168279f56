#include "PdfText.h"

#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

QString poppler(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << tool.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << tool.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

namespace PdfText {

QString text(const QString &pdf)
{
    return poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).normalized(QString::NormalizationForm_KC);
}

QString info(const QString &pdf)
{
    return poppler(QStringLiteral("pdfinfo"), {pdf});
}

int marks(const QString &text)
{
    return int(text.count(QRegularExpression(QStringLiteral("(?<!\\S)X(?!\\S)"))));
}

} // namespace PdfText
