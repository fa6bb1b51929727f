#include "CapabilityFixture.h"

#include <fmt/core.h>

#include <cstdio>
#include <sstream>

namespace shell {
namespace {

using test_support::content_of;
using testing::HasSubstr;
using testing::StartsWith;

class Network : public CapabilityFixture {
protected:
    void SetUp() override {
        run("cd ~; openssl req -x509 -newkey ed25519 -nodes -subj /CN=test -addext subjectAltName=IP:127.0.0.1"
            "  -keyout key -out certificate 2> /dev/null");
        const std::string command =
            fmt::format("cd ~; python3 '{}/server.py' certificate key > addresses", data.c_str());
        std::filesystem::remove(home / "addresses");
        server_.reset(::popen(command.c_str(), "we"));
        ASSERT_TRUE(runUntil([this] { return content_of(home / "addresses").ends_with('\n'); }));
        std::istringstream(content_of(home / "addresses")) >> http >> https;
    }

    Json fetch(const std::string& url) { return await("fetchText", {{"url", url}}); }

    Json download(const std::string& url, const std::string& path) {
        return await("desktopUpdateDownload", {{"url", url}, {"path", path}});
    }

    /// The request as the server saw it.
    Json echo(const Json& request) { return Json::parse(await("httpRequest", request).at("body").get<std::string>()); }

    const std::filesystem::path home = std::getenv("HOME");
    std::string http;
    std::string https;

private:
    /// Not a QProcess, whose way of forking blinds the thread sanitizer to every later lock.
    std::unique_ptr<FILE, int (*)(FILE*)> server_{nullptr, ::pclose};
};

TEST_F(Network, OnlyTextWithStatus200IsFetched) {
    EXPECT_EQ(fetch(http + "/status/200"), "grüße");
    EXPECT_EQ(fetch(http + "/redirect/302?/redirect/308?/status/200"), "grüße");
    for (const std::string& url : {http + "/status/201", http + "/status/404", http + "/bytes/4", http + "/a b"})
        EXPECT_EQ(fetch(url), nullptr) << url;
    EXPECT_EQ(takeLog(), "");
}

TEST_F(Network, ATransferThatFailsIsLoggedAndLeavesNothing) {
    const std::string local = test_support::write_file(folder / "kept", "kept");
    const auto before = tree();
    for (const std::string& url :
         {http + "/cut", http + "/circle", https + "/status/200", http + "/redirect/302?file://" + local,
          "file://" + local, local, std::string("http://127.0.0.1:1/")}) {
        EXPECT_EQ(fetch(url), nullptr) << url;
        EXPECT_THAT(takeLog(), StartsWith("[shell] error: fetch of " + url + " failed: "));
        for (const char* path : {"kept", "new/file"}) {
            EXPECT_EQ(download(url, path), false) << url;
            EXPECT_THAT(takeLog(), StartsWith("[shell] error: download of " + url + " failed: "));
        }
        EXPECT_EQ(tree(), before) << url;
    }
}

TEST_F(Network, ASecureDownloadThatIsCutLeavesNothingWithOrWithoutALength) {
    trustedCertificate = content_of(home / "certificate");
    const auto before = tree();
    for (const std::string& url : {https + "/cut", https + "/cut-chunks"}) {
        EXPECT_EQ(download(url, "new/file"), false) << url;
        EXPECT_THAT(takeLog(), StartsWith("[shell] error: download of " + url + " failed: "));
    }
    EXPECT_EQ(tree(), before);
    EXPECT_EQ(download(https + "/status/200", "new/file"), true);
}

TEST_F(Network, ATrustedCertificateHoldsForItsOwnHostAndNoRedirectLeavesIt) {
    trustedCertificate = content_of(home / "certificate");
    EXPECT_EQ(fetch(https + "/status/200"), "grüße");
    EXPECT_EQ(fetch(http + "/redirect/301?" + https + "/status/200"), "grüße");
    EXPECT_EQ(fetch(https + "/redirect/301?" + http + "/status/200"), nullptr);
    EXPECT_EQ(fetch("https://localhost" + https.substr(https.rfind(':')) + "/status/200"), nullptr);
}

TEST_F(Network, ADownloadMakesItsFoldersAndReplacesWhatWasThere) {
    for (const std::size_t size : {3'000'000, 0}) {
        EXPECT_EQ(download(http + "/redirect/302?/bytes/" + std::to_string(size), "a/b/file"), true);
        EXPECT_TRUE(tree() == (decltype(tree()){{"a", ""}, {"a/b", ""}, {"a/b/file", std::string(size, '\xFF')}}));
    }
    EXPECT_EQ(download(http + "/status/404", "a/b/file"), false);
    EXPECT_EQ(content_of("a/b/file"), "");
    EXPECT_EQ(takeLog(), "");

    for (const char* path : {"a/b/file/below", ""}) {
        EXPECT_EQ(download(http + "/status/200", path), false);
        EXPECT_THAT(takeLog(), HasSubstr("download of "));
    }
}

TEST_F(Network, ARequestIsSentAsGivenAndAnyStatusComesBack) {
    const Json sent =
        echo({{"url", http + "/echo"}, {"method", "PATCH"}, {"headers", {{"X-Key", "1"}}}, {"body", "é"}});
    EXPECT_EQ(sent["method"], "PATCH");
    EXPECT_EQ(sent["headers"]["x-key"], "1");
    EXPECT_EQ(sent["body"], "é");

    const Json plain = echo({{"url", http + "/echo"}, {"method", 1}, {"headers", {{"X-Key", "1"}, {"X-Other", 2}}}});
    EXPECT_EQ(plain["method"], "GET");
    EXPECT_FALSE(plain["headers"].contains("x-key") || plain["headers"].contains("content-type")) << plain;
    for (const char* method : {"GET", "DELETE", "POST"}) // a request without a body says nothing of its length
        EXPECT_FALSE(echo({{"url", http + "/echo"}, {"method", method}})["headers"].contains("content-length"))
            << method;

    for (const int status : {200, 400, 401, 407, 500}) {
        Json response = await("httpRequest", {{"url", http + "/status/" + std::to_string(status)}});
        EXPECT_EQ(response["status"], status);
        EXPECT_EQ(response["body"], "grüße") << status;
        EXPECT_EQ(response["headers"]["x-mixed-case"], "Value") << status;
    }
    EXPECT_EQ(await("httpRequest", {{"url", http + "/challenge"}})["body"], "who?");
    EXPECT_EQ(await("httpRequest", {{"url", http + "/bytes/4"}})["body"], "");
    EXPECT_EQ(await("httpRequest", {{"url", http + "/bytes/4"}, {"method", "HEAD"}})["status"], 200);
}

TEST_F(Network, ARedirectTakesCredentialsToNoOtherOrigin) {
    trustedCertificate = content_of(home / "certificate");
    Json request = {{"method", "POST"}, {"headers", {{"Authorization", "secret"}}}, {"body", "form"}};

    request["url"] = http + "/redirect/307?/echo";
    Json seen = echo(request);
    EXPECT_EQ(Json({seen["method"], seen["body"], seen["headers"]["authorization"]}), Json({"POST", "form", "secret"}));

    request["url"] = http + "/redirect/303?" + https + "/echo";
    seen = echo(request);
    EXPECT_EQ(Json({seen["method"], seen["body"], seen["headers"]["authorization"]}), Json({"GET", "", nullptr}));
}

TEST_F(Network, OnlyAPostBecomesAGetAtAMovedRedirect) {
    const struct {
        std::string method;
        int status;
        std::string seen;
        std::string body;
    } cases[] = {
        {"POST", 301, "GET", ""},      {"POST", 302, "GET", ""},        {"DELETE", 301, "DELETE", "form"},
        {"PUT", 302, "PUT", "form"},   {"PATCH", 302, "PATCH", "form"}, {"DELETE", 303, "GET", ""},
        {"POST", 308, "POST", "form"},
    };
    for (const auto& [method, status, seen, body] : cases) {
        const Json echoed =
            echo({{"url", fmt::format("{}/redirect/{}?/echo", http, status)}, {"method", method}, {"body", "form"}});
        EXPECT_EQ(Json({echoed["method"], echoed["body"]}), Json({seen, body})) << method << " " << status;
    }
}

TEST_F(Network, AFailedRequestIsLoggedWithoutItsSecrets) {
    EXPECT_EQ(await("httpRequest", {{"url", "http://me:word@127.0.0.1:1/v1/groups/groups/x/a%20b?token#part"}}),
              nullptr);
    EXPECT_EQ(await("httpRequest", {{"url", "http://["}}), nullptr);
    EXPECT_EQ(await("httpRequest", {{"url", http + "/echo"}, {"headers", {{"A", "1\r\nB: 2"}}}}), nullptr);
    EXPECT_EQ(takeLog(), "[shell] error: the request to http://127.0.0.1/v1/groups/…/…/a%20b failed: QNetworkReply 1\n"
                         "[shell] error: the request url is not valid\n"
                         "[shell] error: the request to http://127.0.0.1/echo failed: QNetworkReply 302\n");

    fetch("http://me:word@127.0.0.1:1/");
    EXPECT_THAT(takeLog(), HasSubstr("fetch of http://me@127.0.0.1:1/ failed"));
}

} // namespace
} // namespace shell
