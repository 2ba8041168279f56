// Times the student-document reader on the hardest files it accepts for
// parsing: each one exactly as large as the reader's size limit, built to
// cost the XML reader as much as it can (thousands of attributes on one
// element, namespace look-ups, deep nesting, a value in thousands of pieces).
// The slowest of them is what opening a document can cost at most; it must
// stay under a second. A real document of 2,500 criteria is timed beside them.
//
// Run: build/bench/kelvaro_student_document_bench  (Google Benchmark options apply)

#include "BenchmarkSupport.h"
#include "conduct/StudentDocumentFormat.h"
#include "conduct/StudentDocumentReader.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>

namespace {

constexpr qint64 Limit = StudentDocumentFormat::MaximumSize;

// The i-th name of `length` letters; all of one length, so that comparing
// two of them never stops at their sizes.
QByteArray letters(int i, int length)
{
    QByteArray name(length, 'a');
    for (int at = length - 1; at >= 0; --at, i /= 26)
        name[at] = char('a' + i % 26);
    return name;
}

// `head`, then as many pieces as fit before `tail` within the size limit,
// then `tail`: a file exactly as large as the reader still takes, or nearly.
QByteArray filled(const QByteArray &head, const std::function<QByteArray(int)> &piece, const QByteArray &tail)
{
    QByteArray bytes = head;
    for (int i = 0;; ++i) {
        const QByteArray next = piece(i);
        if (bytes.size() + next.size() + tail.size() > Limit)
            break;
        bytes += next;
    }
    return bytes + tail;
}

// Opening and closing tags `depth` deep around a value, within the limit.
QByteArray nested(const QByteArray &open, const QByteArray &close)
{
    const int depth = int((Limit - 200) / (open.size() + close.size()));
    return "<KelvaroKopfnoten><Vorname>" + open.repeated(depth) + close.repeated(depth) +
           "</Vorname></KelvaroKopfnoten>";
}

QByteArray realDocument()
{
    QByteArray digits;
    for (int i = 0; i < 2500; ++i)
        digits += char('0' + i % 6);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><KelvaroKopfnoten><Version>2</Version>"
           "<Vorname>Zo\xc3\xab</Vorname><Name>M\xc3\xbcller-L\xc3\xbc"
           "denscheid</Name><Geschlecht>1</Geschlecht>"
           "<Kopfnoten>" +
           digits + "</Kopfnoten></KelvaroKopfnoten>";
}

struct Shape {
    const char *name;
    std::function<QByteArray()> bytes;
};

const Shape shapes[] = {
    {"RealDocument2500Criteria", realDocument},
    {"AttributesOnTheRoot",
     [] {
         return filled(
             "<KelvaroKopfnoten", [](int i) { return " " + letters(i, 3) + "=''"; }, "/>");
     }},
    {"PrefixedAttributes",
     [] {
         return filled(
             "<KelvaroKopfnoten xmlns:p='u'", [](int i) { return " p:" + letters(i, 3) + "=''"; }, "/>");
     }},
    // Half the tag declares prefixes, each for a namespace of its own; the
    // other half are attributes in those namespaces, the first declared first.
    {"NamespaceDeclarationsAndTheirAttributes",
     [] {
         constexpr int Prefixes = int(Limit / 2 / 20);
         QByteArray tag = "<KelvaroKopfnoten";
         for (int i = 0; i < Prefixes; ++i)
             tag += " xmlns:p" + letters(i, 3) + "='" + letters(i, 3) + "'";
         return filled(
             tag, [](int i) { return " p" + letters(i % Prefixes, 3) + ":" + letters(i, 3) + "=''"; }, "/>");
     }},
    {"NestedNamespaceDeclarations", [] { return nested("<p:a xmlns:p='u'>", "</p:a>"); }},
    {"NestedElements", [] { return nested("<a>", "</a>"); }},
    {"ManyElements",
     [] {
         return filled(
             "<KelvaroKopfnoten>", [](int) { return QByteArray("<Vorname>x</Vorname>"); }, "</KelvaroKopfnoten>");
     }},
    {"ValueOfEntities",
     [] {
         return filled(
             "<KelvaroKopfnoten><Vorname>", [](int) { return QByteArray("&amp;"); }, "</Vorname></KelvaroKopfnoten>");
     }},
    {"ValueOfCharacterReferences",
     [] {
         return filled(
             "<KelvaroKopfnoten><Vorname>", [](int) { return QByteArray("&#x1F600;"); },
             "</Vorname></KelvaroKopfnoten>");
     }},
    {"ValueInCDataPieces",
     [] {
         return filled(
             "<KelvaroKopfnoten><Vorname>", [](int) { return QByteArray("<![CDATA[a]]>"); },
             "</Vorname></KelvaroKopfnoten>");
     }},
    {"ValueBetweenComments",
     [] {
         return filled(
             "<KelvaroKopfnoten><Vorname>", [](int) { return QByteArray("a<!---->"); },
             "</Vorname></KelvaroKopfnoten>");
     }},
    // Refused at its document type, which the XML reader reads whole first.
    {"DocumentTypeOfParameterEntities",
     [] {
         return filled(
             "<!DOCTYPE KelvaroKopfnoten [<!ENTITY % a \"<!ENTITY x 'y'>\">", [](int) { return QByteArray("%a;"); },
             "]><KelvaroKopfnoten/>");
     }},
    {"DocumentTypeOfEntityDeclarations",
     [] {
         return filled(
             "<!DOCTYPE KelvaroKopfnoten [", [](int i) { return "<!ENTITY " + letters(i, 3) + " 'x'>"; },
             "]><KelvaroKopfnoten/>");
     }},
    {"ProcessingInstructions",
     [] {
         return filled(
             "<KelvaroKopfnoten>", [](int) { return QByteArray("<?a?>"); }, "</KelvaroKopfnoten>");
     }},
};

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

void readShape(benchmark::State &state, const Shape &shape)
{
    const QString path = folder().filePath(QString::fromLatin1(shape.name) + QStringLiteral(".kvkopfnoten"));
    QFile file(path);
    const QByteArray bytes = shape.bytes();
    if (bytes.size() > Limit || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        state.SkipWithError("the file could not be made");
        return;
    }
    file.close();
    for (auto _ : state) {
        const StudentDocumentReading reading = readStudentDocument(path);
        benchmark::DoNotOptimize(reading.outcome);
    }
    state.counters["bytes"] = double(bytes.size());
}

void registerShapes()
{
    for (const Shape &shape : shapes)
        benchmark::RegisterBenchmark(shape.name, readShape, shape)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    registerShapes();
    MedianReporter reporter;
    if (!runBenchmarks(argc, argv, reporter))
        return 1;

    const char *slowest = nullptr;
    double worst = -1;
    for (const Shape &shape : shapes) {
        const double median = reporter.median(shape.name);
        if (median > worst) {
            worst = median;
            slowest = shape.name;
        }
    }
    if (slowest)
        std::printf("\nSlowest file within the %lld-byte limit: %s, %.1f ms (median; target: under 1000 ms)\n",
                    static_cast<long long>(Limit), slowest, worst);
    return 0;
}
