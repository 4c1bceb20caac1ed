#include "document/cfg_document.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using kornblitz::CfgDocument;
using kornblitz::CfgSection;

void SetSlotOnStartupDocument(benchmark::State& state) {
    CfgDocument document;
    document.InitialiseDocument();
    int value = 60;
    for (auto _ : state) {
        document.SetSlot(CfgSection::CvarSection, 44, "seta com_maxfps " + std::to_string(value));
        value = value == 999 ? 60 : value + 1;
    }
}
BENCHMARK(SetSlotOnStartupDocument);

void ComposedCfgOnStartupDocument(benchmark::State& state) {
    CfgDocument document;
    document.InitialiseDocument();
    for (auto _ : state)
        benchmark::DoNotOptimize(document.ComposedCfg());
}
BENCHMARK(ComposedCfgOnStartupDocument);

// A 10 MB backup with mixed line ends, the worst a user is likely to load.
void ReplaceSectionTextTenMegabytes(benchmark::State& state) {
    std::string text;
    text.reserve(10u << 20);
    while (text.size() < (10u << 20))
        text += text.size() % 3 ? "bind w \"+forward\"\n" : "seta com_maxfps 125\r\n";
    CfgDocument document;
    document.InitialiseDocument();
    bool flip = false;
    for (auto _ : state) {
        // Alternate the last byte so that every round is a real change.
        text.back() = flip ? 'a' : 'b';
        flip = !flip;
        document.ReplaceSectionText(CfgSection::BindSection, text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(ReplaceSectionTextTenMegabytes)->Unit(benchmark::kMillisecond);

}  // namespace
