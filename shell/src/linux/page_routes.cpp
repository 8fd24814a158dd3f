#include "linux/page_routes.hpp"

#include "linux/file_routes.hpp"

namespace corvanta::gtk {

PageRoutes install_page_routes(IpcRouter& router, const std::function<GtkWindow*()>& window) {
  PageRoutes routes;
  routes.signin = std::make_unique<SystemBrowserSignIn>(window);
  router.add_route("/file/", make_file_routes(window));
  router.add_route("/signin/", [signin = routes.signin.get()](std::string_view operation, const nlohmann::json& args,
                                                               IpcReply reply) {
    signin->handle(operation, args, std::move(reply));
  });
  return routes;
}

}  // namespace corvanta::gtk
