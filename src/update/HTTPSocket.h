#pragma once

#include <QString>

#include <chrono>

// One synchronous web request: GET an address and return the page. The call
// returns only when the answer is complete or has stopped, but it runs the
// event loop meanwhile, so windows repaint and menu commands stay usable.
//
// Whoever is on the way can answer a plain HTTP request, so the request is
// bounded in time and in memory whatever arrives: at most MaxPageSize bytes
// are kept (the transfer is aborted beyond that), the network layer buffers
// at most ReadBufferSize bytes ahead of the reader, and the whole request
// ends after `overallLimit` even while data keeps trickling in.
class HTTPSocket {
public:
    static constexpr std::chrono::milliseconds DefaultTimeout{15000};
    static constexpr std::chrono::milliseconds DefaultOverallLimit{60000};
    // Pages larger than this are no version feed: the request stops there.
    static constexpr qsizetype MaxPageSize = 16 * 1024 * 1024;
    static constexpr qint64 ReadBufferSize = 64 * 1024;

    // What arrived, and whether it is the whole answer.
    struct Page {
        QString text;
        bool complete = false;
    };

    // Fetches `address` over plain HTTP, whatever scheme it names, on its port
    // or on port 80. The page is the body of any answer, whatever its status;
    // a redirect is not followed. When the transfer stops early (no progress,
    // a changed connection state or more data, within `timeout`; or
    // `overallLimit` since the request) the text is what arrived so far and
    // the page is not complete. A failed transfer or one beyond MaxPageSize
    // gives no text.
    static Page Fetch(const QString &address, std::chrono::milliseconds timeout = DefaultTimeout,
                      std::chrono::milliseconds overallLimit = DefaultOverallLimit);
};
