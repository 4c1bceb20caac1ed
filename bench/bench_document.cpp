// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/cfg_document.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace {

using kornblitz::CfgDocument;
using kornblitz::CfgSection;

// A slider dragged across its range: every call a real change of one line.
// The lines are made beforehand, so only setSlot is timed.
void SetSlotOnStartupDocument(benchmark::State& state) {
    CfgDocument document;
    document.initialiseDocument();
    std::vector<std::string> lines;
    for (int value = 60; value <= 999; ++value)
        lines.push_back("seta com_maxfps " + std::to_string(value));
    std::size_t next = 0;
    for (auto _ : state) {
        document.setSlot(CfgSection::CvarSection, 44, lines[next]);
        next = next + 1 == lines.size() ? 0 : next + 1;
    }
}
BENCHMARK(SetSlotOnStartupDocument);

// The yardstick of setSlot: one copy of the whole composed text.
void MemcpyOfComposedStartupDocument(benchmark::State& state) {
    CfgDocument document;
    document.initialiseDocument();
    const std::string composed = document.composedCfg();
    std::vector<char> copy(composed.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), composed.data(), composed.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(MemcpyOfComposedStartupDocument);

void ComposedCfgOnStartupDocument(benchmark::State& state) {
    CfgDocument document;
    document.initialiseDocument();
    for (auto _ : state)
        benchmark::DoNotOptimize(document.composedCfg());
}
BENCHMARK(ComposedCfgOnStartupDocument);

// A 10 MB backup with mixed line ends, the worst a user is likely to load.
void ReplaceSectionTextTenMegabytes(benchmark::State& state) {
    std::string text;
    text.reserve(10u << 20);
    while (text.size() < (10u << 20))
        text += text.size() % 3 ? "bind w \"+forward\"\n" : "seta com_maxfps 125\r\n";
    CfgDocument document;
    document.initialiseDocument();
    bool flip = false;
    for (auto _ : state) {
        // Alternate the last byte so that every round is a real change.
        text.back() = flip ? 'a' : 'b';
        flip = !flip;
        document.replaceSectionText(CfgSection::BindSection, text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(ReplaceSectionTextTenMegabytes)->Unit(benchmark::kMillisecond);

}  // namespace
