// The kernels of matvec.c run natively: the best of ten passes over a matrix
// far larger than the caches, as a model's weights are. Prints one line:
// "f32 <GB/s> q8 <GB/s>".
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

float matvec_f32(const float* weights, const float* x, float* y, int rows, int cols);
float matvec_q8(const int8_t* weights, const float* scales, const int8_t* x, const float* x_scales, float* y, int rows,
                int cols);

static double seconds(void) {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (double)now.tv_sec + (double)now.tv_nsec / 1e9;
}

int main(int argc, char** argv) {
  const int rows = argc > 1 ? atoi(argv[1]) : 30720;
  const int cols = 768;
  const size_t cells = (size_t)rows * cols;
  float* weights = malloc(cells * sizeof(float));
  int8_t* quantized = malloc(cells);
  float* scales = malloc(cells / 32 * sizeof(float));
  float* x = malloc(cols * sizeof(float));
  int8_t* xq = malloc(cols);
  float* x_scales = malloc(cols / 32 * sizeof(float));
  float* y = malloc((size_t)rows * sizeof(float));
  if (!weights || !quantized || !scales || !x || !xq || !x_scales || !y) return 1;
  for (size_t i = 0; i < cells; i++) {
    weights[i] = (float)(i % 17) * 0.01f;
    quantized[i] = (int8_t)(i % 255 - 127);
  }
  for (size_t i = 0; i < cells / 32; i++) scales[i] = 0.01f;
  for (int i = 0; i < cols; i++) {
    x[i] = 0.5f;
    xq[i] = (int8_t)(i % 100);
  }
  for (int i = 0; i < cols / 32; i++) x_scales[i] = 0.02f;
  volatile float sink = 0;
  double best_f32 = 1e9, best_q8 = 1e9;
  for (int pass = 0; pass < 10; pass++) {
    double start = seconds();
    sink += matvec_f32(weights, x, y, rows, cols);
    const double f32 = seconds() - start;
    start = seconds();
    sink += matvec_q8(quantized, scales, xq, x_scales, y, rows, cols);
    const double q8 = seconds() - start;
    if (f32 < best_f32) best_f32 = f32;
    if (q8 < best_q8) best_q8 = q8;
  }
  printf("f32 %.2f q8 %.2f\n", (double)cells * 4 / best_f32 / 1e9, (double)cells * 1.125 / best_q8 / 1e9);
  return 0;
}
