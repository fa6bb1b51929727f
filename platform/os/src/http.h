#pragma once

#include "base/result.h"

#include <QUrl>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

class QNetworkAccessManager;

namespace os {

using HttpHeaders = std::map<std::string, std::string>;

struct HttpRequest {
    QUrl url;
    std::string method = "GET";
    HttpHeaders headers;
    std::string body;
    std::chrono::milliseconds idleLimit = std::chrono::seconds(60); ///< for silence, not for the whole transfer
};

struct HttpResponse {
    static constexpr int ok = 200;

    int status = 0;
    HttpHeaders headers; ///< names in lower case
    std::string body;
};

/// No complete answer came. An answer with any status is a response.
struct HttpError {
    static constexpr std::string_view domain = "QNetworkReply";

    int code = 0;
    std::string description;
};

using HttpResult = base::Result<HttpResponse, HttpError>;

/// HTTP and HTTPS, and no other scheme, without blocking the main thread, on which all of it is used. Redirects are
/// followed, except from HTTPS to HTTP. The build's own certificate, if it has one, is trusted beside the system's
/// authorities. Destroying the session abandons its requests.
///
/// Over plain HTTP, Qt 6.4 can take a chunked body that was cut short for a whole one, and leaves no sign of it. A cut
/// is always noticed over HTTPS, and in a body of a stated length.
class HttpSession {
public:
    using Completion = std::function<void(HttpResult)>;

    /// Takes the next piece of a body, or ends the transfer with a description of what went wrong.
    using BodySink = std::function<base::Result<void>(std::string_view)>;

    HttpSession();
    ~HttpSession();

    /// With a sink, the body is handed to it as it arrives, and the response's stays empty.
    void send(HttpRequest request, Completion done, BodySink sink = {});

private:
    std::unique_ptr<QNetworkAccessManager> manager_; ///< made for the first request: most runs send none
};

} // namespace os
