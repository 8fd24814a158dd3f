#include "linux/credential_setup.hpp"

#include "linux/data_paths.hpp"
#include "linux/secret_service_backend.hpp"

namespace corvanta::gtk {

// Nothing is touched here: the keyring-or-file choice is made on the first
// operation, which the IPC router runs on a worker thread.
std::unique_ptr<CredentialService> make_credential_service() {
  return std::make_unique<CredentialService>(make_secret_service_credential_backend(),
                                             credential_file_path(app_data_dir()));
}

}  // namespace corvanta::gtk
