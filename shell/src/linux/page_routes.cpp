#include "linux/page_routes.hpp"

#include "build_config.hpp"
#include "linux/file_routes.hpp"
#include "linux/main_thread.hpp"
#include "linux/test_services.hpp"

namespace corvanta::gtk {
namespace {

// The router decodes a request on a worker; dialogs and the sign-in listener
// are GTK objects, so their routes run on the main thread.
IpcRouteHandler on_main_thread(IpcRouteHandler handler) {
  return [handler = std::make_shared<IpcRouteHandler>(std::move(handler))](std::string_view operation,
                                                                           const nlohmann::json& args, IpcReply reply) {
    post_to_main([handler, operation = std::string(operation), args, reply = std::move(reply)]() mutable {
      (*handler)(operation, args, std::move(reply));
    });
  };
}

}  // namespace

PageRoutes install_page_routes(IpcRouter& router, const std::function<GtkWindow*()>& window) {
  PageRoutes routes;
  // Sign-in goes through the account service's own pages; test builds may
  // name a fake account service instead.
  std::vector<std::string> account_origins{std::string(build::kAccountServiceUrl)};
  if (std::string fake = test_service_url("supabaseUrl"); !fake.empty()) account_origins.push_back(std::move(fake));
  routes.signin = std::make_unique<SystemBrowserSignIn>(window, std::move(account_origins));
  router.add_route("/file/", on_main_thread(make_file_routes(window)));
  router.add_route("/signin/",
                   on_main_thread([signin = routes.signin.get()](std::string_view operation, const nlohmann::json& args,
                                                                 IpcReply reply) {
                     signin->handle(operation, args, std::move(reply));
                   }));
  return routes;
}

}  // namespace corvanta::gtk
