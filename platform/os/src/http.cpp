#include "os/http.h"

#include "base/build_settings.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>

#include <algorithm>
#include <optional>

namespace os {
namespace {

constexpr int mostRedirects = 20;
constexpr int firstErrorStatus = 400;

bool isToken(std::string_view text) {
    constexpr std::string_view separators = "\"(),/:;<=>?@[\\]{}";
    return !text.empty() && std::ranges::all_of(text, [&](char character) {
        return character > ' ' && character <= '~' && separators.find(character) == std::string_view::npos;
    });
}

/// Qt would read a local file for some addresses, and send a line break in a header as it stands.
std::optional<HttpError> objectionTo(const HttpRequest& request) {
    if (request.url.scheme() != "http" && request.url.scheme() != "https")
        return HttpError{QNetworkReply::ProtocolUnknownError, "the address is neither HTTP nor HTTPS"};
    const auto isOneLine = [](const auto& header) {
        return isToken(header.first) && header.second.find_first_of({'\r', '\n', '\0'}) == std::string::npos;
    };
    if (!isToken(request.method) || !std::ranges::all_of(request.headers, isOneLine))
        return HttpError{QNetworkReply::ProtocolInvalidOperationError, "the method or a header is malformed"};
    return std::nullopt;
}

void eraseHeaders(HttpHeaders& headers, const QByteArrayList& lowerCaseNames) {
    std::erase_if(headers, [&](const auto& header) {
        return lowerCaseNames.contains(QByteArray::fromStdString(header.first).toLower());
    });
}

/// Qt's own way of following a redirect would show the request's credentials to whichever host is named.
HttpRequest redirected(HttpRequest request, const QUrl& target, int status) {
    const auto origin = [](const QUrl& url) { return std::tuple(url.scheme(), url.host(), url.port()); };
    if (origin(target) != origin(request.url))
        eraseHeaders(request.headers, {"authorization", "cookie", "host"});
    // A moved resource is asked again as it was, but for a form: browsers have always sent a POST on as a GET, so
    // servers expect that. A 303 names another resource, which is fetched.
    const bool movedForm = (status == 301 || status == 302) && request.method == "POST";
    if (movedForm || (status == 303 && request.method != "HEAD")) {
        request.method = "GET";
        request.body.clear();
        eraseHeaders(request.headers, {"content-length", "content-type"});
    }
    request.url = target;
    return request;
}

/// One request with its redirects. It deletes itself when it is over.
class Transfer final : public QObject {
public:
    Transfer(QNetworkAccessManager& manager, HttpSession::Completion done, HttpSession::BodySink sink)
        : QObject(&manager), manager_(manager), done_(std::move(done)), sink_(std::move(sink)) {}

    void start(HttpRequest request) {
        if (auto objection = objectionTo(request))
            return finish(base::fail(*std::move(objection)));
        request_ = std::move(request);
        // Given data, even none, Qt announces its length; a request without a body must say nothing of one.
        if (request_.method == "HEAD")
            reply_ = manager_.head(networkRequest()); // only so does Qt expect no body in the answer
        else if (request_.body.empty())
            reply_ = manager_.sendCustomRequest(networkRequest(), request_.method.c_str());
        else
            reply_ = manager_.sendCustomRequest(networkRequest(), request_.method.c_str(),
                                                QByteArray::fromStdString(request_.body));
        reply_->setParent(this);
        connect(reply_, &QNetworkReply::readyRead, this, &Transfer::takeBody);
        connect(reply_, &QNetworkReply::finished, this, &Transfer::conclude);
    }

private:
    QNetworkRequest networkRequest() const {
        QNetworkRequest request(request_.url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        request.setTransferTimeout(static_cast<int>(request_.idleLimit.count()));
        for (const auto& [name, value] : request_.headers)
            request.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
        const auto trusted = QByteArray::fromStdString(std::string(base::build_settings().trusted_certificate));
        if (!trusted.isEmpty() && request_.url.scheme() == "https") {
            QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
            configuration.addCaCertificates(QSslConfiguration::systemCaCertificates() +
                                            QSslCertificate::fromData(trusted));
            request.setSslConfiguration(configuration);
        }
        return request;
    }

    int status() const { return reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }
    QUrl redirectTarget() const { return reply_->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl(); }

    void takeBody() {
        const std::string piece = reply_->readAll().toStdString();
        if (!redirectTarget().isEmpty())
            return;
        if (!sink_)
            body_ += piece;
        else if (const auto taken = sink_(piece); !taken)
            finish(base::fail(HttpError{QNetworkReply::OperationCanceledError, taken.error()}));
    }

    /// Qt also reports the statuses from 400 on as errors, with codes above those of the connection.
    std::optional<HttpError> transportError() const {
        const QNetworkReply::NetworkError code = reply_->error();
        if (code == QNetworkReply::NoError ||
            (status() >= firstErrorStatus && code > QNetworkReply::UnknownNetworkError))
            return std::nullopt;
        if (code == QNetworkReply::OperationCanceledError) // nothing but the idle limit cancels
            return HttpError{QNetworkReply::TimeoutError, "the request timed out"};
        return HttpError{code, reply_->errorString().toStdString()};
    }

    void conclude() {
        if (auto error = transportError())
            return finish(base::fail(*std::move(error)));
        if (!redirectTarget().isEmpty())
            return follow(request_.url.resolved(redirectTarget()));
        HttpResponse response{.status = status(), .body = std::move(body_)};
        for (const auto& [name, value] : reply_->rawHeaderPairs())
            response.headers[name.toLower().toStdString()] = value.toStdString();
        finish(std::move(response));
    }

    void follow(const QUrl& target) {
        if (++redirects_ > mostRedirects)
            return finish(base::fail(HttpError{QNetworkReply::TooManyRedirectsError, "there are too many redirects"}));
        if (request_.url.scheme() == "https" && target.scheme() != "https")
            return finish(base::fail(HttpError{QNetworkReply::InsecureRedirectError, "a redirect leaves HTTPS"}));
        start(redirected(request_, target, status()));
    }

    void finish(HttpResult result) {
        if (reply_)
            reply_->disconnect(this);
        deleteLater();
        done_(std::move(result));
    }

    QNetworkAccessManager& manager_;
    HttpSession::Completion done_;
    HttpSession::BodySink sink_;
    HttpRequest request_;
    QNetworkReply* reply_ = nullptr;
    std::string body_;
    int redirects_ = 0;
};

} // namespace

HttpSession::HttpSession() = default;

HttpSession::~HttpSession() = default;

void HttpSession::send(HttpRequest request, Completion done, BodySink sink) {
    if (!manager_)
        manager_ = std::make_unique<QNetworkAccessManager>();
    auto* transfer = new Transfer(*manager_, std::move(done), std::move(sink));
    transfer->start(std::move(request));
}

} // namespace os
