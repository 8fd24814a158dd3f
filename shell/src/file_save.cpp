#include "file_save.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>

#include "contract_texts.hpp"
#include "json_limits.hpp"
#include "utf8.hpp"

namespace corvanta {
namespace {

using nlohmann::json;

Result<std::string> string_member(const json& args, const char* name) {
  const auto found = args.find(name);
  if (found == args.end())
    return make_error(std::string("invalid args `") + name + "` for `file/save`: missing required key");
  if (!found->is_string()) {
    return make_error(std::string("invalid args `") + name + "` for `file/save`: expected a string, found " +
                      described_type(*found));
  }
  return found->get<std::string>();
}

std::string reason(int error) { return std::strerror(error); }

}  // namespace

Result<SaveRequest> read_save_request(const json& args) {
  if (!args.is_object())
    return make_error("invalid args for `file/save`: expected an object, found " + described_type(args));
  auto name = string_member(args, "name");
  if (!name) return name.error();
  auto type = string_member(args, "type");
  if (!type) return type.error();
  auto text = string_member(args, "text");
  if (!text) return text.error();
  return SaveRequest{safe_file_name(*name), std::move(*text)};
}

std::string safe_file_name(std::string_view suggested) {
  const auto slash = suggested.find_last_of("/\\");
  if (slash != std::string_view::npos) suggested.remove_prefix(slash + 1);
  std::string name;
  for (const char c : to_valid_utf8(suggested)) {
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) name.push_back(c);
  }
  name = std::string(truncate_utf8(name, 200));
  if (name.empty() || name == "." || name == "..") return "download";
  return name;
}

Result<void> write_text_file(const std::filesystem::path& path, std::string_view text) {
  const std::string shown = path.string();
  if (path.filename().empty()) return make_error("Could not save to " + shown + ": not a file name");
  std::random_device random;
  std::filesystem::path temporary = path;
  temporary += ".part-" + std::to_string(random());
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return make_error("Could not save " + shown + ": " + reason(errno));
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    if (!out) {
      const int error = errno;
      out.close();
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return make_error("Could not save " + shown + ": " + reason(error));
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return make_error("Could not save " + shown + ": " + error.message());
  }
  return {};
}

}  // namespace corvanta
