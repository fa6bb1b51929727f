#pragma once

#include "os/http.h"
#include "shell/capabilities/Arguments.h"
#include "shell/capabilities/reply.h"

#include <filesystem>
#include <string>

// A transfer that fails is logged as an error. A status other than 200 is not a failure of the transfer.
namespace shell {

/// Answers the body of a 200 response if it is UTF-8, else null.
void fetchURLText(os::HttpSession& session, const std::string& address, Reply reply);

/// Answers whether the body of a 200 response is now at the path. Nothing there changes before all of it has arrived.
void downloadToPath(os::HttpSession& session, const std::string& address, const std::filesystem::path& path,
                    Reply reply);

/// Answers {status, body, headers} for any status, else null. The log shows neither the query nor a group's name.
void performHTTPRequest(os::HttpSession& session, const Arguments& arguments, Reply reply);

} // namespace shell
