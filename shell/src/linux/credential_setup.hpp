#pragma once
// Builds the credential store the page may use: the Secret Service when it
// answers, else an owner-only file in the app's data folder.
#include <memory>

#include "credential_store.hpp"

namespace corvanta::gtk {

std::unique_ptr<CredentialService> make_credential_service();

}  // namespace corvanta::gtk
