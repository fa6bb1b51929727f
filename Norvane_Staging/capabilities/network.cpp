/*
 * Sends HTTP requests over a session that the caller lends, and hands the outcome to a Reply. An
 * address that does not parse is answered at once, with nothing sent; otherwise the answer comes
 * from the callback given to the session. A download also passes its bytes, as they arrive, to a
 * draft file, which gets its final name after a 200 response. Addresses are stripped of their
 * confidential pieces before they reach the log.
 */
#include "shell/capabilities/network.h"

#include "base/utf8.h"
#include "os/file_items.h"
#include "shell/logging.h"

#include <QTemporaryFile>

#include <fmt/core.h>

#include <memory>

namespace shell {
namespace {

namespace fs = std::filesystem;

// Strict mode refuses what Qt would otherwise mend, such as a bare space in the path. An empty
// address gives none too, since an empty QUrl is not valid.
std::optional<QUrl> parseURL(const std::string& address) {
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    return url.isValid() ? std::optional(url) : std::nullopt;
}

/// The address as it was given, unless that would put a password into the log.
std::string loggedAddress(const std::string& address, const QUrl& url) {
    return url.password().isEmpty() ? address : url.toString(QUrl::RemovePassword).toStdString();
}

// Hides the piece after "groups": "/v1/groups/team/items" becomes "/v1/groups/…/items". The test
// reads the untouched pieces and not the copy, so in "groups/groups/x" both the second and the
// third piece are hidden.
std::string redactedURL(const QString& path) {
    const QStringList pieces = path.split('/');
    QStringList shown = pieces;
    for (qsizetype index = 1; index < pieces.size(); ++index)
        if (pieces[index - 1] == "groups")
            shown[index] = "…";
    return shown.join('/').toStdString();
}

// Built from three parts of the URL, so that user info, port, query and fragment stay out of the
// log.
std::string logForm(const QUrl& url) {
    return fmt::format("{}://{}{}", url.scheme().toStdString(), url.host(QUrl::FullyEncoded).toStdString(),
                       redactedURL(url.path(QUrl::FullyEncoded)));
}

/// A download on its way: a file on the destination's file system that has no name there yet, so that nothing is left
/// behind however the process ends.
class Draft {
public:
    // Members are initialised in the order of their declaration, so destination_ has to stay
    // declared before name_ and file_, which are made from it.
    explicit Draft(fs::path destination)
        : destination_(std::move(destination)),
          name_(os::qtFileName(destination_)),
          file_(os::qtFileName(os::nearestFolder(destination_.parent_path()) / ".download").value_or("")) {}

    base::Result<void> append(std::string_view bytes) {
        const auto size = static_cast<qint64>(bytes.size());
        if (!name_)
            return unnamed();
        // The first chunk creates the file; for later ones open() finds it open and leaves the
        // position at the end. The flush brings a full disk to light with the chunk that hit it.
        if (!file_.open() || file_.write(bytes.data(), size) != size || !file_.flush())
            return failure();
        return {};
    }

    base::Result<void> moveIntoPlace() {
        if (destination_.empty())
            return base::fail("there is no destination");
        if (!name_)
            return unnamed();
        if (!file_.open()) // an empty body has opened nothing
            return failure();
        std::error_code error;
        // Missing folders are made this late so that a failed transfer leaves none behind. Folders
        // that exist already are no error.
        fs::create_directories(destination_.parent_path(), error);
        if (error)
            return base::fail(error.message());
        // Qt's rename refuses a name that is taken, so the old file has to go first.
        os::removeItem(destination_);
        if (!file_.rename(*name_))
            return failure();
        // Renaming leaves automatic removal on: without this line the finished download would be
        // deleted along with the draft.
        file_.setAutoRemove(false);
        return {};
    }

private:
    base::Result<void> failure() const { return base::fail(file_.errorString().toStdString()); }
    static base::Result<void> unnamed() {
        return base::fail("the destination's name is not in the file system's encoding");
    }

    fs::path destination_;
    std::optional<QString> name_; ///< none when Qt would take it for another file's
    QTemporaryFile file_;
};

} // namespace

void fetchURLText(os::HttpSession& session, const std::string& address, Reply reply) {
    const auto url = parseURL(address);
    if (!url)
        return reply(nullptr);
    const std::string shown = loggedAddress(address, *url);
    logDebug("fetch " + shown);
    // Captured by value, because the answer may come after this function has returned and its
    // references have ended.
    session.send({.url = *url}, [shown, reply](os::HttpResult response) {
        if (!response) {
            logError(fmt::format("fetch of {} failed: {}", shown, response.error().description));
            return reply(nullptr);
        }
        logDebug(fmt::format("fetch {} answered {}", shown, response->status));
        const bool isText = response->status == os::HttpResponse::ok && base::is_utf8(response->body);
        reply(isText ? base::Json(std::move(response->body)) : base::Json());
    });
}

void downloadToPath(os::HttpSession& session, const std::string& address, const fs::path& path, Reply reply) {
    const auto url = parseURL(address);
    if (!url)
        return reply(false);
    const std::string shown = loggedAddress(address, *url);
    logDebug(fmt::format("download {} to {}", shown, path.string()));

    // Shared by the two callbacks below: one appends to the draft, the other moves it into place.
    // When the last of them is gone, so is a file that was not moved.
    const auto draft = std::make_shared<Draft>(os::locationOf(path));
    const auto conclude = [=](const os::HttpResult& response) {
        // A status such as 404 answers false without an error in the log, and the draft is not
        // moved, so the destination stays as it was.
        if (response && response->status != os::HttpResponse::ok)
            return reply(false);
        const auto stored = response ? draft->moveIntoPlace() : base::fail(response.error().description);
        if (stored)
            logDebug("downloaded " + path.string());
        else
            logError(fmt::format("download of {} failed: {}", shown, stored.error()));
        reply(stored.has_value());
    };
    session.send({.url = *url}, conclude, [draft](std::string_view bytes) { return draft->append(bytes); });
}

void performHTTPRequest(os::HttpSession& session, const Arguments& arguments, Reply reply) {
    const auto url = parseURL(arguments.text("url"));
    if (!url) {
        logError("the request url is not valid");
        return reply(nullptr);
    }
    os::HttpRequest request{.url = *url,
                            .method = base::as_text(arguments["method"]).value_or("GET"),
                            .headers = arguments.textMap("headers"),
                            .body = arguments.text("body")};
    const std::string shown = logForm(*url);
    logDebug(fmt::format("http {} {}", request.method, shown));
    session.send(std::move(request), [shown, reply](os::HttpResult response) {
        if (!response) {
            logError(
                fmt::format("the request to {} failed: {} {}", shown, os::HttpError::domain, response.error().code));
            return reply(nullptr);
        }
        logDebug(fmt::format("http {} answered {}", shown, response->status));
        // A body that is not UTF-8 is answered as empty text, while the status and the headers
        // still reach the caller.
        if (!base::is_utf8(response->body))
            response->body.clear();
        reply({{"status", response->status}, {"body", response->body}, {"headers", response->headers}});
    });
}

} // namespace shell
