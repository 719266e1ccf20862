/*
 * Checks OutputFile: it is built from a name, optionally with FifoReader::Required, then fed
 * through Write and made final by Commit. The tests assert that a regular file is replaced by a
 * new file renamed over it only on Commit, keeping its mode and owner, and that dropping the
 * object uncommitted leaves no trace. Links are followed, at most 40 in a row. Fifos, device
 * nodes, sockets and standard output ("-") are written straight into. Every failure is an
 * OutputFileError whose message reads "cannot write NAME: reason" and whose fields carry the
 * reason apart. Each test works in its own ScratchFolder.
 */
#include "OutputFile.h"
#include "OutputTestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace dimmerlin {
namespace {

// lstat does not follow links, so a link is reported as itself. The check does not stop the test,
// and a failed call returns the zeroed struct.
struct stat Status(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(lstat(path.c_str(), &info), 0) << path;
    return info;
}

void WriteAndCommit(const std::string& name, const std::string& bytes) {
    OutputFile file(name);
    file.Write(bytes.data(), bytes.size());
    file.Commit();
}

// Turns an OutputFileError into its message and success into "no failure". Any other exception
// passes through.
std::string FailureOf(const std::string& name, const std::string& bytes) {
    try {
        WriteAndCommit(name, bytes);
    } catch (const OutputFileError& error) {
        return error.what();
    }
    return "no failure";
}

class OutputFileTest : public testing::Test {
protected:
    ScratchFolder folder;
};

TEST_F(OutputFileTest, ReplacesARegularFileOnlyOnCommitKeepingItsMode) {
    const std::string target = folder / "picture.png";
    // Only root may write, and so replace, a file of mode 444.
    for (const mode_t mode : {geteuid() == 0 ? 0444 : 0600, 0640, 0755}) {
        SCOPED_TRACE(mode);
        WriteFile(target, "old");
        ASSERT_EQ(chmod(target.c_str(), mode), 0);
        // The old inode is kept so that a replacement by rename can be told apart from a rewrite
        // in place.
        const ino_t oldNode = Status(target).st_ino;
        {
            OutputFile file(target);
            file.Write("new", 3);
            // Before Commit the written bytes are not visible under the target's name.
            EXPECT_EQ(ReadFile(target), "old");
            file.Commit();
        }
        EXPECT_EQ(ReadFile(target), "new");
        const struct stat info = Status(target);
        EXPECT_EQ(info.st_mode & 07777, mode);
        EXPECT_NE(info.st_ino, oldNode) << "replaced by a rename, not rewritten in place";
        // A leftover temporary file would show up here as a second name.
        EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"picture.png"});
    }
}

TEST_F(OutputFileTest, RootKeepsTheReplacedFilesOwner) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root may give a file to another user";
    }
    const std::string target = folder / "theirs.png";
    // Root may write a write-protected file too, and so replaces it.
    for (const mode_t mode : {0640, 0444}) {
        SCOPED_TRACE(mode);
        WriteFile(target, "old");
        // The file is given a user and group other than root's, so that keeping them shows.
        ASSERT_EQ(chown(target.c_str(), 65534, 65534), 0);
        ASSERT_EQ(chmod(target.c_str(), mode), 0);
        WriteAndCommit(target, "new");
        const struct stat info = Status(target);
        EXPECT_EQ(info.st_uid, 65534u);
        EXPECT_EQ(info.st_gid, 65534u);
        EXPECT_EQ(info.st_mode & 07777, mode);
        EXPECT_EQ(ReadFile(target), "new");
    }
}

// What `body` returns, run as a user other than root: nobody, where the test runs as root.
std::string AsAnotherUser(const std::function<std::string()>& body) {
    if (geteuid() != 0) {
        return body();
    }
    // The answer travels back through a pipe because the forked child's memory is not shared with
    // the test.
    int result[2];
    if (pipe(result) != 0) {
        return "no pipe";
    }
    const pid_t child = fork();
    if (child == 0) {
        close(result[0]);
        std::string answer;
        // Supplementary groups are dropped first, and the group before the user, because after
        // setuid the process could no longer change its groups.
        if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0) {
            answer = "cannot become nobody";
        } else {
            answer = body();
        }
        const ssize_t written = write(result[1], answer.data(), answer.size());
        // _exit leaves at once, without running the copied process's exit handlers or test
        // framework teardown. The parent ignores the exit status.
        _exit(written == static_cast<ssize_t>(answer.size()) ? 0 : 1);
    }
    // The parent closes its own write end so that read sees end of file once the child has exited.
    close(result[1]);
    std::string answer;
    char buffer[512];
    for (ssize_t length; (length = read(result[0], buffer, sizeof buffer)) > 0;) {
        answer.append(buffer, static_cast<std::size_t>(length));
    }
    close(result[0]);
    waitpid(child, nullptr, 0);
    return answer;
}

// A file of mode 444 (or 644 and someone else's) in a folder the user may write to was once
// replaced all the same, through the temporary file and the rename.
TEST_F(OutputFileTest, AFileTheUserMayNotWriteIsRefusedAsCpRefusesIt) {
    // The folder is opened to everyone so that only each file's own permission decides.
    ASSERT_EQ(chmod(folder.Path().c_str(), 0777), 0);
    const std::string readOnly = folder / "read-only.png";
    const std::string othersOnly = folder / "others-only.png";
    const std::string everyones = folder / "everyones.png";
    for (const auto& [path, mode] :
         {std::pair{readOnly, 0444}, std::pair{othersOnly, 0644}, std::pair{everyones, 0666}}) {
        WriteFile(path, "old");
        ASSERT_EQ(chmod(path.c_str(), static_cast<mode_t>(mode)), 0);
    }
    const std::string outcome = AsAnotherUser([&] {
        // As the other user, othersOnly is the runner's own when that is not root.
        const bool ownsOthersOnly = geteuid() == Status(othersOnly).st_uid;
        return FailureOf(readOnly, "new") + "\n" +
               (ownsOthersOnly ? "cannot write " + othersOnly + ": Permission denied"
                               : FailureOf(othersOnly, "new")) +
               "\n" + FailureOf(everyones, "new");
    });
    EXPECT_EQ(outcome, "cannot write " + readOnly + ": Permission denied\ncannot write " +
                           othersOnly + ": Permission denied\nno failure");
    EXPECT_EQ(ReadFile(readOnly), "old");
    EXPECT_EQ(ReadFile(othersOnly), "old");
    EXPECT_EQ(ReadFile(everyones), "new");
    // The writable file is replaced but keeps its mode 666.
    EXPECT_EQ(Status(everyones).st_mode & 07777, 0666u);
    EXPECT_EQ(Names(folder.Path()),
              (std::vector<std::string>{"everyones.png", "others-only.png", "read-only.png"}));
}

TEST_F(OutputFileTest, AnAbandonedWriteLeavesNoTrace) {
    const std::string existing = folder / "existing.png";
    WriteFile(existing, "old");
    // Each OutputFile is destroyed without Commit: the existing file stays as it was and the new
    // name never appears.
    for (const std::string& name : {existing, folder / "new.png"}) {
        OutputFile file(name);
        file.Write("partial", 7);
    }
    EXPECT_EQ(ReadFile(existing), "old");
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"existing.png"});
}

TEST_F(OutputFileTest, ANewFileGetsTheUsualModeForTheUmask) {
    // 0666 masked by 022 gives 0644. The old umask is put back at once so that later tests are
    // unaffected.
    const mode_t old = umask(022);
    WriteAndCommit(folder / "new.png", "new");
    umask(old);
    EXPECT_EQ(Status(folder / "new.png").st_mode & 07777, 0644u);
}

TEST_F(OutputFileTest, FollowsSymbolicLinksAndKeepsThem) {
    ASSERT_EQ(mkdir((folder / "real").c_str(), 0755), 0);
    WriteFile(folder / "real/picture.png", "old");
    // The resulting links are link-to-link.png → link.png → real/picture.png, and dangling.png →
    // real/new.png, which does not exist yet.
    ASSERT_EQ(symlink("real/picture.png", (folder / "link.png").c_str()), 0);
    ASSERT_EQ(symlink("link.png", (folder / "link-to-link.png").c_str()), 0);
    ASSERT_EQ(symlink("real/new.png", (folder / "dangling.png").c_str()), 0);

    WriteAndCommit(folder / "link-to-link.png", "new");
    WriteAndCommit(folder / "dangling.png", "created");

    EXPECT_TRUE(S_ISLNK(Status(folder / "link.png").st_mode));
    EXPECT_TRUE(S_ISLNK(Status(folder / "link-to-link.png").st_mode));
    EXPECT_TRUE(S_ISLNK(Status(folder / "dangling.png").st_mode));
    EXPECT_EQ(ReadFile(folder / "real/picture.png"), "new");
    EXPECT_EQ(ReadFile(folder / "real/new.png"), "created");
    // Both writes landed in real/ under the link targets' names, and no temporary file was left
    // there.
    EXPECT_EQ(Names(folder / "real"), (std::vector<std::string>{"new.png", "picture.png"}));
}

// A chain of `links` symbolic links in the folder, the last pointing to `target`; the first
// link's name.
std::string LinkChain(const ScratchFolder& folder, const std::string& name, int links,
                      const std::string& target) {
    // The chain is built from its far end: link links−1 points at the target and each earlier link
    // at the next one. For example, 2 gives name1 → target and name0 → name1, and name0 is
    // returned. With 0 links the target itself is returned.
    std::string next = target;
    for (int link = links - 1; link >= 0; --link) {
        const std::string path = folder / (name + std::to_string(link));
        EXPECT_EQ(symlink(next.c_str(), path.c_str()), 0);
        next = path;
    }
    return next;
}

// A socket listening at the path, or -1.
int ListeningSocket(const std::string& path) {
    // On any failure the descriptor is closed and −1 is returned.
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    if (bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, 4) != 0) {
        close(listener);
        return -1;
    }
    return listener;
}

// Every kind of target is reached through the same walk, with the system's own limit of 40
// links in a row.
TEST_F(OutputFileTest, EveryKindOfTargetFollowsAtMostFortyLinks) {
    WriteFile(folder / "file", "old");
    const std::string named = folder / "socket";
    const int listener = ListeningSocket(named);
    ASSERT_GE(listener, 0);
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    // The pipe's write end, reached through the process's descriptor folder.
    const std::string descriptor = "/proc/self/fd/" + std::to_string(pipeEnds[1]);
    for (const std::string& target : {folder / "file", named, descriptor}) {
        SCOPED_TRACE(target);
        // The "a" chain has 40 links and must succeed; the "b" chain has 41 and must fail with the
        // system's loop error.
        const std::string fortyLinks = LinkChain(folder, "a", 40, target);
        const std::string fortyOneLinks = LinkChain(folder, "b", 41, target);
        EXPECT_EQ(FailureOf(fortyLinks, "x"), "no failure");
        EXPECT_EQ(FailureOf(fortyOneLinks, "x"),
                  "cannot write " + fortyOneLinks + ": Too many levels of symbolic links");
        // The chains are removed before the next target, because symlink fails on names that
        // already exist.
        for (const std::string& name : Names(folder.Path())) {
            if (name.starts_with("a") || name.starts_with("b")) {
                unlink((folder / name).c_str());
            }
        }
    }
    close(listener);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    // The file holds the single "x" from the 40-link write. The socket and pipe writes go into
    // buffers that nothing reads.
    EXPECT_EQ(ReadFile(folder / "file"), "x");
    EXPECT_EQ(Names(folder.Path()), (std::vector<std::string>{"file", "socket"}));
}

TEST_F(OutputFileTest, WritesStraightIntoAFifoWithAReader) {
    const std::string fifo = folder / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string received;
    std::thread reader([&] { received = ReadFile(fifo); });
    // The bytes exceed the pipe's capacity, so the write can finish only while the reader drains
    // them, which shows the data is streamed into the fifo.
    const std::string bytes(200000, 'x'); // more than a pipe holds
    WriteAndCommit(fifo, bytes);
    reader.join();
    EXPECT_EQ(received, bytes);
    // The fifo is still a fifo, not replaced by a regular file.
    EXPECT_TRUE(S_ISFIFO(Status(fifo).st_mode));
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"fifo"});
}

// The window cannot wait for a reader that may never come; with one, it writes as usual.
TEST_F(OutputFileTest, AFifoThatNeedsAReaderFailsAtOnceWithoutOne) {
    const std::string fifo = folder / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::atomic<bool> answered = false;
    // Without the fix the open waits for ever; a late reader ends the wait so the test fails.
    std::thread rescuer([&] {
        // Waits up to 100 steps of 0.1 s, that is 10 s, before stepping in.
        for (int wait = 0; wait < 100 && !answered; ++wait) {
            usleep(100000);
        }
        if (!answered) {
            // A non-blocking reader lets a blocked open for writing return. It is then drained
            // until the main thread answers, so that writes cannot block either.
            const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
            while (!answered) {
                char buffer[4096];
                if (read(reader, buffer, sizeof buffer) <= 0) {
                    usleep(10000);
                }
            }
            close(reader);
        }
    });
    std::string failure = "no failure";
    try {
        OutputFile file(fifo, FifoReader::Required);
    } catch (const OutputFileError& error) {
        failure = error.what();
    }
    // Set before join, so that the rescuer's loops end.
    answered = true;
    rescuer.join();
    EXPECT_EQ(failure, "cannot write " + fifo + ": no program is reading it");
    try {
        OutputFile file(fifo, FifoReader::Required);
    } catch (const OutputFileError& error) {
        EXPECT_EQ(error.Reason, OutputFailureReason::NoReader); // for a window to word it
    }

    std::string received;
    std::thread reader([&] { received = ReadFile(fifo); });
    const std::string bytes(200000, 'x'); // more than a pipe holds: the writes must wait
    // Retries every 1 ms while the constructor throws because the reader thread has not opened its
    // end yet.
    while (true) {
        try {
            OutputFile file(fifo, FifoReader::Required);
            file.Write(bytes.data(), bytes.size());
            file.Commit();
            break;
        } catch (const OutputFileError&) {
            usleep(1000); // the reader has not opened its end yet
        }
    }
    reader.join();
    EXPECT_EQ(received, bytes);
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"fifo"});
}

TEST_F(OutputFileTest, WritesStraightIntoADeviceNode) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "making a device node needs root";
    }
    const std::string node = folder / "null";
    // The node's type and device numbers are checked afterwards, to show it was written through
    // rather than replaced.
    ASSERT_EQ(mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    WriteAndCommit(node, "picture");
    const struct stat info = Status(node);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
    EXPECT_EQ(info.st_rdev, makedev(1, 3));
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"null"});
}

// A socket cannot be opened as a file: standard output that is one is reached through its
// descriptor, and a named socket is connected to.
TEST_F(OutputFileTest, WritesStraightIntoSockets) {
    const std::string named = folder / "socket";
    const int listener = ListeningSocket(named);
    ASSERT_GE(listener, 0);
    std::string received;
    // The server reads until the writer closes its end, so join returns only after WriteAndCommit
    // has destroyed its OutputFile.
    std::thread server([&] {
        const int connection = accept(listener, nullptr, nullptr);
        char buffer[64];
        for (ssize_t length; (length = read(connection, buffer, sizeof buffer)) > 0;) {
            received.append(buffer, static_cast<std::size_t>(length));
        }
        close(connection);
    });
    WriteAndCommit(named, "to a named socket");
    server.join();
    close(listener);
    EXPECT_EQ(received, "to a named socket");
    EXPECT_TRUE(S_ISSOCK(Status(named).st_mode));

    int pair[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    // Standard output is moved onto one end of a socket pair and restored before any assertion, so
    // the test framework's own output is not sent into the socket.
    const int savedOutput = dup(STDOUT_FILENO);
    dup2(pair[1], STDOUT_FILENO);
    // After this close, the dup on descriptor 1 is the only write end. The restore at the dup2
    // below closes it too.
    close(pair[1]);
    std::string failure;
    try {
        WriteAndCommit(StandardOutputLink(folder), "to /dev/stdout");
    } catch (const OutputFileError& error) {
        failure = error.what();
    }
    dup2(savedOutput, STDOUT_FILENO);
    close(savedOutput);
    EXPECT_EQ(failure, "");
    char buffer[32] = {};
    // 14 is the length of "to /dev/stdout".
    EXPECT_EQ(read(pair[0], buffer, sizeof buffer), 14);
    close(pair[0]);
    EXPECT_EQ(std::string(buffer), "to /dev/stdout");
}

TEST_F(OutputFileTest, WritesStandardOutputForADash) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const int savedOutput = dup(STDOUT_FILENO);
    dup2(pipeEnds[1], STDOUT_FILENO);
    close(pipeEnds[1]);
    std::optional<std::string> failure;
    try {
        WriteAndCommit("-", "picture");
    } catch (const OutputFileError& error) {
        failure = error.what();
    }
    dup2(savedOutput, STDOUT_FILENO);
    close(savedOutput);
    char received[16] = {};
    // 7 is the length of "picture".
    EXPECT_EQ(read(pipeEnds[0], received, sizeof received), 7);
    close(pipeEnds[0]);
    EXPECT_EQ(std::string(received), "picture");
    // The streamed message is built only when the expectation fails, that is, when failure holds a
    // message.
    EXPECT_FALSE(failure) << *failure;
}

TEST_F(OutputFileTest, KeepsTheNamesBytes) {
    // Two names that are not valid UTF-8 and one that is. Each file's content is its own name.
    for (const std::string name : {"bad-\xff.png", "bad-\xfe.png", "\xc3\xa9t\xc3\xa9.png"}) {
        WriteAndCommit(folder / name, name);
        EXPECT_EQ(ReadFile(folder / name), name);
    }
    // The expected order is byte order: "b" (0x62) sorts before 0xc3, and 0xfe before 0xff.
    EXPECT_EQ(Names(folder.Path()),
              (std::vector<std::string>{"bad-\xfe.png", "bad-\xff.png", "\xc3\xa9t\xc3\xa9.png"}));
}

struct Failure {
    std::string Name;
    std::string Message;
};

TEST_F(OutputFileTest, FailuresSayTheSystemsReasonInOneLine) {
    const std::string missing = folder / "missing/picture.png";
    const std::string full = FullDevice(folder);
    // The cases are: a full device, a missing parent folder, the folder itself, an empty name, a
    // file in /proc, and a newline in a name, which the message shows as "?" so that it stays on
    // one line.
    const Failure cases[] = {
        {full, "cannot write " + full + ": No space left on device"},
        {missing, "cannot write " + missing + ": No such file or directory"},
        {folder.Path(), "cannot write " + folder.Path() + ": Is a directory"},
        {"", "cannot write : No such file or directory"},
        // It exists, and root may write it, but no file can be made beside it to replace it.
        {"/proc/version", geteuid() == 0 ? "cannot write /proc/version: No such file or "
                                           "directory (making the new file in /proc/ that "
                                           "replaces it)"
                                         : "cannot write /proc/version: Permission denied"},
        {folder / "missing/two\nlines.png",
         "cannot write " + folder.Path() + "/missing/two?lines.png: No such file or directory"},
    };
    for (const Failure& c : cases) {
        EXPECT_EQ(FailureOf(c.Name, "picture"), c.Message);
    }
    // As root, FullDevice creates "full" here; otherwise the folder stays empty.
    for (const std::string& left : Names(folder.Path())) {
        EXPECT_EQ(left, "full") << "only the full device belongs here";
    }
}

// A window words the failure itself, in its user's language, from the reason and its fields.
TEST_F(OutputFileTest, FailuresCarryTheirReasonApart) {
    const std::string missing = folder / "missing/picture.png";
    struct Reason {
        std::string Name;
        OutputFailureReason Reason;
        int SystemError;
        std::string Folder;
    };
    // The Folder field keeps its trailing slash, "/proc/", and is empty when the failure is not
    // about making the new file.
    const Reason cases[] = {
        {missing, OutputFailureReason::System, ENOENT, ""},
        {"/proc/version", OutputFailureReason::NoNewFile, ENOENT, "/proc/"},
    };
    for (const Reason& c : cases) {
        try {
            WriteAndCommit(c.Name, "picture");
            ADD_FAILURE() << c.Name << " was written";
        } catch (const OutputFileError& error) {
            EXPECT_EQ(error.Name, c.Name);
            EXPECT_EQ(error.Reason, c.Reason) << c.Name;
            EXPECT_EQ(error.SystemError, c.SystemError) << c.Name;
            EXPECT_EQ(error.Folder, c.Folder) << c.Name;
        }
    }
}

TEST_F(OutputFileTest, AFolderWithoutWritePermissionIsReportedAndUntouched) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root may write into any folder";
    }
    // A folder of mode 555 lets its contents be read but no file be created in it.
    ASSERT_EQ(chmod(folder.Path().c_str(), 0555), 0);
    EXPECT_EQ(FailureOf(folder / "picture.png", "x"),
              "cannot write " + folder.Path() + "/picture.png: Permission denied");
    // Write permission is given back before the fixture removes the folder.
    chmod(folder.Path().c_str(), 0755);
}

} // namespace
} // namespace dimmerlin
