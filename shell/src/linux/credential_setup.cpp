#include "linux/credential_setup.hpp"

namespace corvanta::gtk {

std::unique_ptr<CredentialService> make_credential_service() { return nullptr; }

}  // namespace corvanta::gtk
