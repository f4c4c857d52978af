// Encoding plus decoding of the Huffman text codec on generated texts of
// growing length.  Each code is appended at the end of the encoded buffer,
// so the time per byte should stay flat as the text grows.

#include <cstdio>
#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "reference_slopes.h"

#define main huffman_text_codec_main
#include "ch4/huffman_text_codec.cpp"
#undef main
#include "ch4/tests/huffman_text_codec_tree.h"

namespace {

// Letters and spaces with a skewed distribution, like a text.
std::string generatedText(size_t length) {
    std::mt19937 rng(20261220);
    std::geometric_distribution<int> letter(0.15);
    std::string text(length, ' ');
    for (char& byte : text) {
        int pick = letter(rng) % 27;
        byte = pick == 0 ? ' ' : static_cast<char>('a' + pick - 1);
    }
    return text;
}

void encodeAndDecode(benchmark::State& state) {
    const std::string text = generatedText(static_cast<size_t>(state.range(0)));
    Node* root = treeFor(text);
    char* codes[256] = {};
    // As large as the program's buffer; pages never written are never touched.
    char* buffer = static_cast<char*>(malloc(text.size() * 256 + 1));

    // The codec prints everything it does; discard it while timing.
    int savedStdout = benchsupport::discardStdout();
    for (auto _ : state) {
        buffer[0] = '\0';
        encode(root, text.c_str(), buffer, codes);
        decode(root, buffer);
        freeHuffmanCodes(codes);
    }
    benchsupport::restoreStdout(savedStdout);

    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(text.size()));
    free(buffer);
    freeHuffmanTree(root);
}

const bool slopes = benchsupport::referenceSlopes("n");

}  // namespace

// Named problem/method; the size is appended.
BENCHMARK(encodeAndDecode)
    ->Name("Huffman codec, encode + decode (text bytes)/huffman_text_codec")
    ->Arg(256 << 10)
    ->Arg(512 << 10)
    ->Arg(1 << 20)
    ->Unit(benchmark::kMillisecond);
