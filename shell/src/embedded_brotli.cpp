#include <brotli/decode.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "embedded_files.hpp"
#include "owned.hpp"

namespace corvanta {
namespace {

using DecoderPtr = Owned<BrotliDecoderState, BrotliDecoderDestroyInstance>;

// The largest output accepted; the biggest interface file is a few megabytes,
// so anything near this is a corrupt or hostile stream, not a file.
constexpr std::size_t kMaxOutput = std::size_t{1} << 30;

}  // namespace

Result<std::string> brotli_decompress(std::span<const unsigned char> compressed, std::size_t size_hint) {
  DecoderPtr decoder(BrotliDecoderCreateInstance(nullptr, nullptr, nullptr));
  if (!decoder) return make_error("Brotli decoder could not be created");

  std::string out;
  // One byte past the expected size lets the decoder reach the end of the
  // stream without a second buffer when the hint is right.
  out.resize(std::min(std::max<std::size_t>(size_hint, 4096 - 1), kMaxOutput - 1) + 1);
  std::size_t available_in = compressed.size();
  const std::uint8_t* next_in = compressed.data();
  std::size_t produced = 0;
  for (;;) {
    std::size_t available_out = out.size() - produced;
    auto* next_out = reinterpret_cast<std::uint8_t*>(out.data()) + produced;
    const BrotliDecoderResult result =
        BrotliDecoderDecompressStream(decoder.get(), &available_in, &next_in, &available_out, &next_out, nullptr);
    produced = out.size() - available_out;
    switch (result) {
      case BROTLI_DECODER_RESULT_SUCCESS:
        if (available_in != 0) return make_error("Brotli stream is followed by unexpected bytes");
        out.resize(produced);
        return out;
      case BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT:
        if (out.size() >= kMaxOutput) return make_error("Brotli stream decompresses to more than 1 GiB");
        out.resize(std::min(out.size() * 2, kMaxOutput));
        break;
      case BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT:
        return make_error("Brotli stream is truncated");
      case BROTLI_DECODER_RESULT_ERROR:
      default:
        return make_error(std::string("Brotli stream is corrupt: ") +
                          BrotliDecoderErrorString(BrotliDecoderGetErrorCode(decoder.get())));
    }
  }
}

}  // namespace corvanta
