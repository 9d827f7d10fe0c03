#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "base/files.h"
#include "support/temp_dir.h"

namespace {

TEST(ReplaceFile, AKillAtAnyMomentLeavesTheOldOrTheNewContent) {
    const TempDir dir;
    const std::string first(1'000'000, 'a');
    const std::string second(1'500'000, 'b');
    const std::string path = dir.Write("file", first);
    for (useconds_t delay = 0; delay < 20'000; delay += 500) {
        const pid_t saver = fork();
        if (saver == 0) {
            while (!ReplaceFile(path, second) && !ReplaceFile(path, first)) {
            }
            _exit(1);
        }
        usleep(delay);
        kill(saver, SIGKILL);
        int status = 0;
        waitpid(saver, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        const std::string found = dir.Read("file");
        ASSERT_TRUE(found == first || found == second) << found.size() << " bytes";
    }
}

}  // namespace
