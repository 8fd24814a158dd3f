#pragma once
// The system keyring on Linux, reached through libsecret (Secret Service).
// Each credential is one item of the schema "app.corvanta.Credential" with
// the attribute "key", labelled "Corvanta: <key>", stored in the default
// collection. Every call blocks and is meant for a worker thread; none waits
// longer than `deadline` for the keyring, so a keyring that never answers
// cannot hold a worker forever.
#include <chrono>
#include <memory>

#include "credential_store.hpp"

namespace corvanta::gtk {

std::unique_ptr<CredentialBackend> make_secret_service_credential_backend(
    std::chrono::milliseconds deadline = std::chrono::seconds(20));

}  // namespace corvanta::gtk
