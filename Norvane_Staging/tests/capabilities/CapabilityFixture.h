#pragma once

#include "base/json.h"
#include "shell/capabilities/Capabilities.h"
#include "test_support/scratch.h"

#include <QApplication>

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace shell {

using base::Json;

/// Plays the core's side of the bridge, with a scratch folder as the working directory.
class CapabilityFixture : public testing::Test {
protected:
    CapabilityFixture();
    ~CapabilityFixture() override;

    Json call(const std::string& name, const Json& payload = nullptr);

    std::uint64_t start(const std::string& name, const Json& payload = nullptr);
    bool isAnswered(std::uint64_t id) const { return answers_.contains(id); }
    Json answerTo(std::uint64_t id);
    Json await(const std::string& name, const Json& payload = nullptr) { return answerTo(start(name, payload)); }

    [[nodiscard]] static bool runUntil(const std::function<bool()>& condition);

    /// Runs a shell script, which has to succeed.
    static void run(const std::string& script);

    /// What a folder holds: each path with its content or its link's target, and a "*" where it can be run.
    static std::map<std::string, std::string> tree(const std::filesystem::path& folder = ".");

    /// The lines that have reached the log file since the last call, without their stamps.
    static std::string takeLog();

    const std::filesystem::path data = std::filesystem::absolute("data");
    const test_support::ScratchFolder folder;

private:
    int argumentCount_ = 0;
    QApplication application_{argumentCount_, nullptr};
    std::uint64_t lastId_ = 0;
    std::map<std::uint64_t, Json> answers_;

protected:
    Capabilities capabilities;
};

/// Tests make their own keys, so here the settings of the build are variables.
inline std::string updatePublicKey;
inline std::string trustedCertificate;

} // namespace shell
