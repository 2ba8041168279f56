#pragma once

#include <QString>

#include <chrono>

// One synchronous web request: GET an address and return the page. The call
// returns only when the answer is complete or has stopped, but it runs the
// event loop meanwhile, so windows repaint and menu commands stay usable.
class HTTPSocket {
public:
    static constexpr std::chrono::milliseconds DefaultTimeout{15000};
    // Pages larger than this are no version feed: the request stops there.
    static constexpr qsizetype MaxPageSize = 16 * 1024 * 1024;

    // Fetches `address` over plain HTTP, whatever scheme it names, on its port
    // or on port 80. The page is the body of any answer, whatever its status;
    // a redirect is not followed. Empty when nothing complete arrived: no
    // connection, an empty answer, an answer cut off, or no progress (a
    // changed connection state or more data) within `timeout`.
    static QString Get(const QString &address, std::chrono::milliseconds timeout = DefaultTimeout);
};
