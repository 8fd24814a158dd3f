// The loops that dominate generating one token: a matrix of weights times
// the current vector, in float32 and in 8-bit blocks of 32 with one scale
// each (as Q8_0 stores them). The same source is built natively and for
// WebAssembly with 128-bit SIMD, so the two builds differ only in what the
// machine code can use. Freestanding: no C library in the WebAssembly build.
#include <stddef.h>
#include <stdint.h>
#ifdef __wasm_simd128__
#include <wasm_simd128.h>
#endif

#define EXPORT __attribute__((visibility("default")))

// The WebAssembly build has no C library; the compiler may still call this.
EXPORT void* memset(void* to, int value, size_t count) {
  unsigned char* at = to;
  while (count--) *at++ = (unsigned char)value;
  return to;
}

EXPORT float matvec_f32(const float* weights, const float* x, float* y, int rows, int cols) {
  float total = 0;
  for (int r = 0; r < rows; r++) {
    const float* row = weights + (size_t)r * cols;
    // Eight sums, so the compiler may keep them in vector registers.
    float a0 = 0, a1 = 0, a2 = 0, a3 = 0, a4 = 0, a5 = 0, a6 = 0, a7 = 0;
    for (int c = 0; c < cols; c += 8) {
      a0 += row[c] * x[c];
      a1 += row[c + 1] * x[c + 1];
      a2 += row[c + 2] * x[c + 2];
      a3 += row[c + 3] * x[c + 3];
      a4 += row[c + 4] * x[c + 4];
      a5 += row[c + 5] * x[c + 5];
      a6 += row[c + 6] * x[c + 6];
      a7 += row[c + 7] * x[c + 7];
    }
    y[r] = (a0 + a1) + (a2 + a3) + (a4 + a5) + (a6 + a7);
    total += y[r];
  }
  return total;
}

EXPORT float matvec_q8(const int8_t* weights, const float* scales, const int8_t* x, const float* x_scales, float* y,
                       int rows, int cols) {
  float total = 0;
  const int blocks = cols / 32;
  for (int r = 0; r < rows; r++) {
    const int8_t* row = weights + (size_t)r * cols;
    float sum = 0;
    for (int b = 0; b < blocks; b++) {
#ifdef __wasm_simd128__
      // WebAssembly has no 8-bit multiply-add: widen to 16 bits and use the
      // 16-bit dot product, as the runtime's own kernels do.
      v128_t sums = wasm_i32x4_splat(0);
      for (int i = 0; i < 32; i += 16) {
        const v128_t w = wasm_v128_load(row + b * 32 + i);
        const v128_t v = wasm_v128_load(x + b * 32 + i);
        sums =
            wasm_i32x4_add(sums, wasm_i32x4_dot_i16x8(wasm_i16x8_extend_low_i8x16(w), wasm_i16x8_extend_low_i8x16(v)));
        sums = wasm_i32x4_add(sums,
                              wasm_i32x4_dot_i16x8(wasm_i16x8_extend_high_i8x16(w), wasm_i16x8_extend_high_i8x16(v)));
      }
      const int dot = wasm_i32x4_extract_lane(sums, 0) + wasm_i32x4_extract_lane(sums, 1) +
                      wasm_i32x4_extract_lane(sums, 2) + wasm_i32x4_extract_lane(sums, 3);
#else
      int dot = 0;
      for (int i = 0; i < 32; i++) dot += row[b * 32 + i] * x[b * 32 + i];
#endif
      sum += (float)dot * scales[(size_t)r * blocks + b] * x_scales[b];
    }
    y[r] = sum;
    total += sum;
  }
  return total;
}
