#include "HttpClient.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>

#include <functional>

namespace quilora {

namespace {

QNetworkRequest requestFor(const QUrl &url, int timeout)
{
    QNetworkRequest request(url);
    // A redirect is answered as it is, and refused below: the server named in the build
    // is the only one the program takes files from.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setRawHeader("Accept", "text/html, */*");
    request.setTransferTimeout(timeout);
    return request;
}

// Runs the request to its end. `onData` receives every piece of the answer body once the
// status is known to be a success; it returns false to abort (too much data, disk full).
HttpResult run(const QNetworkRequest &request,
               const std::function<bool(const QByteArray &)> &onData)
{
    QNetworkAccessManager manager;
    QNetworkReply *reply = manager.get(request);
    HttpResult result;
    bool aborted = false;
    const auto statusOf = [reply] {
        return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    };
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
        const int status = statusOf();
        if (aborted || status < 200 || status >= 300)
            return;
        if (!onData(reply->readAll())) {
            aborted = true;
            reply->abort();
        }
    });
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    result.status = statusOf();
    if (aborted) {
        result.error = QStringLiteral("the answer could not be taken in");
    } else if (reply->error() != QNetworkReply::NoError && result.status < 300) {
        result.error = reply->errorString();
    } else if (result.status >= 300 && result.status < 400) {
        result.error = QStringLiteral("HTTP %1: redirected").arg(result.status);
    } else if (result.status >= 400 || result.status < 200) {
        result.error = QStringLiteral("HTTP %1").arg(result.status);
    } else if (!onData(reply->readAll())) {
        result.error = QStringLiteral("the answer could not be taken in");
    } else {
        result.ok = true;
    }
    delete reply;
    return result;
}

} // namespace

HttpClient::HttpClient(int timeoutMilliseconds) : timeout(timeoutMilliseconds)
{
}

HttpResult HttpClient::getText(const QUrl &url, qint64 maxBytes)
{
    QByteArray body;
    HttpResult result = run(requestFor(url, timeout), [&body, maxBytes](const QByteArray &piece) {
        body += piece;
        return body.size() <= maxBytes;
    });
    if (result.ok)
        result.body = body;
    return result;
}

HttpResult HttpClient::download(const QUrl &url, const QString &file)
{
    QSaveFile target(file);
    if (!target.open(QIODevice::WriteOnly)) {
        HttpResult failed;
        failed.error = target.errorString();
        return failed;
    }
    HttpResult result = run(requestFor(url, timeout), [&target](const QByteArray &piece) {
        return target.write(piece) == piece.size();
    });
    if (!result.ok) {
        target.cancelWriting();
        return result;
    }
    if (!target.commit()) {
        result.ok = false;
        result.error = target.errorString();
    }
    return result;
}

bool isAcceptedServerAddress(const QUrl &base)
{
    if (!base.isValid() || base.host().isEmpty())
        return false;
    const QString scheme = base.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    if (base.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(base.host());
    return !address.isNull() && address.isLoopback();
}

} // namespace quilora
