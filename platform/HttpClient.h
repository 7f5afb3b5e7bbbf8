#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace quilora {

// What one GET brought back. A request counts as failed when the server could not be
// reached, did not answer within the time-out, answered with a redirect or with a status of
// 400 and above; `error` then says why and nothing else of the answer is used.
struct HttpResult {
    bool ok = false;
    int status = 0;
    QString error;
    QByteArray body; // the answer of a text request; empty for a download
};

// Plain HTTP GETs on the user-interface thread: each call blocks (with the window's events
// still handled) until the answer is complete, failed or timed out.
class HttpClient {
public:
    explicit HttpClient(int timeoutMilliseconds = 30000);

    // The whole answer as bytes, at most `maxBytes` of them (a longer answer fails).
    HttpResult getText(const QUrl &url, qint64 maxBytes = 64 * 1024);

    // The answer into `file`. It is written to a temporary file beside it and renamed into
    // place only when the answer is complete; on a failure `file` is left as it was.
    HttpResult download(const QUrl &url, const QString &file);

private:
    int timeout;
};

// Whether `base` may serve as the update server: an HTTPS address, or a plain HTTP address
// of this machine's loopback host (the tests' own server).
bool isAcceptedServerAddress(const QUrl &base);

} // namespace quilora
