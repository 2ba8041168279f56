// Puts every text request of TextRequestCases to Qt's own reading of a text
// and prints Qt's answers, one line each:
//   <text> <offset> <boundary> <start> <end> <answer, hex>
// or, for a request Qt has not answered within two seconds,
//   <text> <offset> <boundary> hangs
// A request that hangs keeps its thread busy for good, so every request runs
// on its own thread and the program ends without waiting for them.
#include "TextRequestCases.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <thread>

namespace {

struct Request {
    int text;
    int offset;
    QAccessible::TextBoundaryType boundary;
    std::future<QString> answer;
};

std::future<QString> ask(const QString &text, int offset, QAccessible::TextBoundaryType boundary)
{
    auto promise = std::make_shared<std::promise<QString>>();
    std::future<QString> answer = promise->get_future();
    std::thread([promise, text, offset, boundary] {
        const TextRequestCases::PlainReader reader(text);
        int start = 0;
        int end = 0;
        const QString piece = reader.textAtOffset(offset, boundary, &start, &end);
        promise->set_value(
            QStringLiteral("%1 %2 %3").arg(start).arg(end).arg(QString::fromLatin1(piece.toUtf8().toHex())));
    }).detach();
    return answer;
}

} // namespace

int main()
{
    const QStringList texts = TextRequestCases::texts();
    std::vector<Request> requests;
    for (int t = 0; t < texts.size(); ++t) {
        for (int offset = -2; offset <= texts[t].size() + 1; ++offset) {
            for (QAccessible::TextBoundaryType boundary : TextRequestCases::boundaries())
                requests.push_back({t, offset, boundary, ask(texts[t], offset, boundary)});
        }
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    for (Request &request : requests) {
        const bool answered = request.answer.wait_until(deadline) == std::future_status::ready;
        std::printf("%d %d %d %s\n", request.text, request.offset, int(request.boundary),
                    answered ? qPrintable(request.answer.get()) : "hangs");
    }
    std::fflush(stdout);
    std::_Exit(0);
}
