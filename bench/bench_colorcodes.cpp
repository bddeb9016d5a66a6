// Each conversion beside the plain C library way of doing the same, in one run.
#include "misc.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

// One step of a linear congruential generator, kept to 24 bits so that each call gives a color
// from 0 to 0xFFFFFF. From 1, the first color is 0xC67EA6. Both formatting benchmarks start from
// 1, so they go through the same colors.
TColor nextColor(TColor& state) {
    state = (state * 1103515245u + 12345u) & 0xFFFFFF;
    return state;
}

void BM_ColorToHtml(benchmark::State& state) {
    TColor color = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(ColorToHtml(nextColor(color)));
}

void BM_Baseline_snprintf(benchmark::State& state) {
    TColor color = 1;
    for (auto _ : state) {
        nextColor(color);
        char code[8];
        std::snprintf(code, sizeof code, "%02X%02X%02X", GetRValue(color), GetGValue(color),
                      GetBValue(color));
        benchmark::DoNotOptimize(code);
    }
}

// The third code holds a space and a Z, which are not hex digits, so each parser also meets text
// that is no color. i++ & 3 cycles through the four codes.
const std::u32string kCodes[] = {U"0080FF", U"ef68ff", U"12 4AZ", U"FFFFFF"};
const char* const kNarrowCodes[] = {"0080FF", "ef68ff", "12 4AZ", "FFFFFF"};

void BM_HtmlToColor(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(HtmlToColor(kCodes[i++ & 3]));
}

void BM_Baseline_strtol(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        const char* code = kNarrowCodes[i++ & 3];
        long bytes[3];
        for (int pair = 0; pair < 3; ++pair) {
            // Two characters and a terminator, read by strtol in base 16. For "12 4AZ" the pairs
            // give 0x12, then 4 after the space is skipped, then 0xA, where the Z ends the digits.
            const char digits[3] = {code[2 * pair], code[2 * pair + 1], 0};
            bytes[pair] = std::strtol(digits, nullptr, 16);
        }
        benchmark::DoNotOptimize(RGB(int(bytes[0]), int(bytes[1]), int(bytes[2])));
    }
}

} // namespace

BENCHMARK(BM_ColorToHtml);
BENCHMARK(BM_Baseline_snprintf);
BENCHMARK(BM_HtmlToColor);
BENCHMARK(BM_Baseline_strtol);

BENCHMARK_MAIN();
