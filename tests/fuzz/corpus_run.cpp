// A plain driver for the fuzz target, so the suite needs no clang: it feeds
// every corpus file, then a fixed-seed series of mutations of them, to
// LLVMFuzzerTestOneInput, which aborts on the first disagreement.
//
//   fuzz_numtext_corpus <corpus folder> <dictionary> <mutations>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// splitmix64: the same series on every machine and compiler.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    std::size_t below(std::size_t n) { return n == 0 ? 0 : std::size_t(next() % n); }

private:
    std::uint64_t state_;
};

std::string readWhole(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The quoted tokens of a libFuzzer dictionary ("..." with \\, \" and \xNN).
std::vector<std::string> readDictionary(const std::filesystem::path& p)
{
    std::vector<std::string> tokens;
    std::ifstream in(p);
    for (std::string line; std::getline(in, line);) {
        const std::size_t open = line.find('"');
        if (line.starts_with("#") || open == std::string::npos) continue;
        std::string token;
        for (std::size_t i = open + 1; i < line.size() && line[i] != '"'; ++i) {
            if (line[i] == '\\' && i + 1 < line.size()) {
                if (line[i + 1] == 'x' && i + 3 < line.size()) {
                    token += char(std::stoi(line.substr(i + 2, 2), nullptr, 16));
                    i += 3;
                } else {
                    token += line[++i];
                }
            } else {
                token += line[i];
            }
        }
        tokens.push_back(token);
    }
    return tokens;
}

void feed(const std::string& input)
{
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

// One to four small edits of a corpus input, biased towards the characters
// the conversion cares about.
std::string mutate(Random& rnd, const std::vector<std::string>& corpus, const std::vector<std::string>& tokens)
{
    static const std::string alphabet = "0123456789abcdefABCDEFxX$+- 0";
    std::string s = corpus[rnd.below(corpus.size())];
    const int edits = 1 + int(rnd.below(4));
    for (int e = 0; e < edits; ++e) {
        const std::size_t at = rnd.below(s.size() + 1);
        const char c = rnd.below(8) == 0 ? char(rnd.below(256)) : alphabet[rnd.below(alphabet.size())];
        switch (rnd.below(7)) {
        case 0: s.insert(at, 1, c); break;
        case 1:
            if (at < s.size()) s.erase(at, 1);
            break;
        case 2:
            if (at < s.size()) s[at] = c;
            break;
        case 3:
            if (!tokens.empty()) s.insert(at, tokens[rnd.below(tokens.size())]);
            break;
        case 4: s.insert(at, s.substr(rnd.below(s.size() + 1), rnd.below(8))); break;  // repeat a run
        case 5: {                                                                      // splice with another input
            const std::string& other = corpus[rnd.below(corpus.size())];
            s = s.substr(0, at) + other.substr(std::min(at, other.size()));
            break;
        }
        case 6: s.resize(at); break;
        }
    }
    if (s.size() > 64) s.resize(64);
    return s;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <corpus folder> <dictionary> <mutations>\n", argv[0]);
        return 2;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1]))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());  // the same order, hence the same mutations, every run
    const std::vector<std::string> tokens = readDictionary(argv[2]);
    if (files.empty() || tokens.empty()) {
        std::fprintf(stderr, "no corpus in %s or no tokens in %s\n", argv[1], argv[2]);
        return 2;
    }

    std::vector<std::string> corpus;
    for (const auto& f : files) corpus.push_back(readWhole(f));
    for (const auto& input : corpus) feed(input);
    for (const auto& token : tokens) feed(token);

    const long mutations = std::atol(argv[3]);
    Random rnd(0x5EED'B17E'5A1Full);
    for (long i = 0; i < mutations; ++i) feed(mutate(rnd, corpus, tokens));

    std::printf("number texts fuzzed: %zu corpus files, %zu dictionary tokens, %ld mutations\n", corpus.size(),
                tokens.size(), mutations);
    return 0;
}
