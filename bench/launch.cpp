// Start-up times: each program is started, round by round and interleaved, from the moment just
// before it is spawned until it reports its first window painted. Prints the medians, the
// min/median/max of the per-round ratios of the program to its yardstick, and the resident memory
// of each at that moment; exits 1 when the program's median is over the limit.
// Usage: bench_launch <rounds> <limit> <bare> <one label> <main menu yardstick> <program>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

long long nowNs()
{
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

struct Sample {
    double ms = 0;
    long kb = 0;
};

// Spawns the program and reads the moment it painted and its memory then.
bool runOnce(const char* program, Sample& s)
{
    int out[2];
    if (pipe(out) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 0, 0);
    char* argv[] = {const_cast<char*>(program), nullptr};
    pid_t pid = 0;
    const long long start = nowNs();
    const int rc = posix_spawn(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        return false;
    }
    std::string text;
    char buf[256];
    ssize_t n;
    while ((n = read(out[0], buf, sizeof buf)) > 0)
        text.append(buf, std::size_t(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    long long shown = 0;
    long kb = 0;
    if (std::sscanf(text.c_str(), "%lld %ld", &shown, &kb) != 2)
        return false;
    s.ms = (shown - start) / 1e6;
    s.kb = kb;
    return true;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 7) {
        std::fprintf(stderr, "usage: %s rounds limit bare label menu program\n", argv[0]);
        return 2;
    }
    const int rounds = std::max(1, std::atoi(argv[1]));
    const double limit = std::atof(argv[2]);
    const char* names[] = {"bare Qt window", "bare window with one label", "main-menu yardstick",
                           "ovingar, main menu"};
    const int count = 4;
    std::vector<double> ms[count];
    std::vector<long> kb[count];
    std::vector<double> ratios;

    // One run each to warm the caches, then the rounds, each in a rotated order.
    for (int p = 0; p < count; ++p) {
        Sample s;
        if (!runOnce(argv[3 + p], s)) {
            std::fprintf(stderr, "could not run %s\n", argv[3 + p]);
            return 2;
        }
    }
    for (int r = 0; r < rounds; ++r) {
        Sample round[count];
        for (int i = 0; i < count; ++i) {
            const int p = (i + r) % count;
            if (!runOnce(argv[3 + p], round[p])) {
                std::fprintf(stderr, "could not run %s\n", argv[3 + p]);
                return 2;
            }
        }
        for (int p = 0; p < count; ++p) {
            ms[p].push_back(round[p].ms);
            kb[p].push_back(round[p].kb);
        }
        ratios.push_back(round[3].ms / round[2].ms);
    }

    std::printf("Start-up to first paint, %d rounds      median ms   memory kB\n", rounds);
    for (int p = 0; p < count; ++p) {
        std::vector<double> k(kb[p].begin(), kb[p].end());
        std::printf("  %-36s %10.2f %11.0f\n", names[p], median(ms[p]), median(k));
    }
    std::sort(ratios.begin(), ratios.end());
    const double m = median(ms[3]) / median(ms[2]);
    std::printf("  program / main-menu yardstick: %.3fx (per round: min %.3f, median %.3f, max %.3f)\n", m,
                ratios.front(), median(ratios), ratios.back());
    std::vector<double> bareKb(kb[0].begin(), kb[0].end());
    std::printf("bare-window-kb %.0f\n", median(bareKb));
    if (m <= limit) {
        std::printf("OK   start-up is %.3fx the main-menu yardstick (limit %.2fx)\n", m, limit);
        return 0;
    }
    std::printf("FAIL start-up is %.3fx the main-menu yardstick (limit %.2fx)\n", m, limit);
    return 1;
}
