// The picture tool's targets, run as a user would run it: names passed as raw bytes, standard
// output redirected or closed, in the C locale.

#include "DrawShadowDiagram.h"
#include "OutputTestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace dimmerlin {
namespace {

// The tests are built as the tool is, with or without the sanitizers.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool BuiltWithAddressSanitizer = true;
#elif defined(__has_feature)
constexpr bool BuiltWithAddressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool BuiltWithAddressSanitizer = false;
#endif

enum class StandardOutput { Pipe, DevFull, Closed, Given };

struct ToolRun {
    int ExitCode = -1;
    std::string Output;
    std::string Error;
};

std::string ReadAll(int descriptor) {
    std::string bytes;
    char buffer[65536];
    for (ssize_t length; (length = read(descriptor, buffer, sizeof buffer)) > 0;) {
        bytes.append(buffer, static_cast<std::size_t>(length));
    }
    close(descriptor);
    return bytes;
}

// Runs the tool as a shell would start it: every signal at its default action and unblocked.
// `inChild` runs in the child just before the tool starts, to set limits or change the user.
// The test runner may have blocked or ignored signals; a shell starts a program with every
// signal at its default and none blocked. No core files are left by the signals that dump one.
void StartAsAShellWould() {
    for (int signalNumber = 1; signalNumber < NSIG; ++signalNumber) {
        if (signalNumber != SIGKILL && signalNumber != SIGSTOP) {
            signal(signalNumber, SIG_DFL);
        }
    }
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
}

ToolRun RunTool(const std::vector<std::string>& arguments, StandardOutput standardOutput,
                int givenOutput = -1, const std::function<void()>& inChild = {},
                const std::string& tool = DIMMERLIN_RENDER_PATH) {
    int outputPipe[2];
    int errorPipe[2];
    if (pipe(outputPipe) != 0 || pipe(errorPipe) != 0) {
        return {};
    }
    std::vector<char*> argv{const_cast<char*>(tool.c_str())};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        dup2(errorPipe[1], STDERR_FILENO);
        switch (standardOutput) {
        case StandardOutput::Pipe:
            dup2(outputPipe[1], STDOUT_FILENO);
            break;
        case StandardOutput::DevFull:
            dup2(open("/dev/full", O_WRONLY), STDOUT_FILENO);
            break;
        case StandardOutput::Closed:
            close(STDOUT_FILENO);
            break;
        case StandardOutput::Given:
            dup2(givenOutput, STDOUT_FILENO);
            break;
        }
        for (const int descriptor : {outputPipe[0], outputPipe[1], errorPipe[0], errorPipe[1]}) {
            if (descriptor > STDERR_FILENO) {
                close(descriptor);
            }
        }
        setenv("LC_ALL", "C", 1);
        StartAsAShellWould();
        if (inChild) {
            inChild();
        }
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(outputPipe[1]);
    close(errorPipe[1]);
    ToolRun run;
    std::thread errorReader([&] { run.Error = ReadAll(errorPipe[0]); });
    run.Output = ReadAll(outputPipe[0]);
    errorReader.join();
    int status = 0;
    waitpid(child, &status, 0);
    run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

mode_t TypeOf(const std::string& path) {
    struct stat info {};
    lstat(path.c_str(), &info);
    return info.st_mode & S_IFMT;
}

const std::vector<std::string> SmallPicture = {"--size", "60x40", "--ds", "20", "--dl", "30"};

bool IsSmallPicture(const std::string& bytes) {
    return DecodePng(bytes) == DrawShadowDiagram(60, 40, 20, 30, 50);
}

struct Target {
    const char* Label;
    // Prepares the scratch folder and returns the name to pass to -o.
    std::function<std::string(const ScratchFolder&)> Prepare;
    StandardOutput Output = StandardOutput::Pipe;
    bool ReadTargetAsFifo = false;
    // Checks the folder and what reached standard output or the FIFO's reader.
    std::function<void(const ScratchFolder&, const std::string& received)> Check;
    int ExitCode = 0;
    std::string Error; // the whole of standard error
};

TEST(RenderToolTargetsTest, EveryKindOfTargetGetsThePictureAndKeepsItsKind) {
    const Target targets[] = {
        {.Label = "a regular file is replaced whole, keeping its mode",
         .Prepare =
             [](const ScratchFolder& folder) {
                 WriteFile(folder / "picture.png", "old");
                 // Root may write, and so replace, a file of mode 444; anyone else may not.
                 chmod((folder / "picture.png").c_str(), geteuid() == 0 ? 0444 : 0640);
                 return folder / "picture.png";
             },
         .Check =
             [](const ScratchFolder& folder, const std::string&) {
                 struct stat info {};
                 stat((folder / "picture.png").c_str(), &info);
                 EXPECT_EQ(info.st_mode & 07777, geteuid() == 0 ? 0444u : 0640u);
                 EXPECT_TRUE(IsSmallPicture(ReadFile(folder / "picture.png")));
             },
         .ExitCode = 0,
         .Error = ""},
        {.Label = "a symbolic link is followed and stays a link",
         .Prepare =
             [](const ScratchFolder& folder) {
                 WriteFile(folder / "real.png", "old");
                 symlink("real.png", (folder / "link.png").c_str());
                 return folder / "link.png";
             },
         .Check =
             [](const ScratchFolder& folder, const std::string&) {
                 EXPECT_EQ(TypeOf(folder / "link.png"), S_IFLNK);
                 EXPECT_TRUE(IsSmallPicture(ReadFile(folder / "real.png")));
             },
         .ExitCode = 0,
         .Error = ""},
        {.Label = "a FIFO is written into, and its reader gets the picture",
         .Prepare =
             [](const ScratchFolder& folder) {
                 mkfifo((folder / "fifo").c_str(), 0600);
                 return folder / "fifo";
             },
         .ReadTargetAsFifo = true,
         .Check =
             [](const ScratchFolder& folder, const std::string& received) {
                 EXPECT_EQ(TypeOf(folder / "fifo"), S_IFIFO);
                 EXPECT_TRUE(IsSmallPicture(received));
             },
         .ExitCode = 0,
         .Error = ""},
        {.Label = "/dev/stdout into a pipe",
         .Prepare = [](const ScratchFolder& folder) { return StandardOutputLink(folder); },
         .Check = [](const ScratchFolder&,
                     const std::string& received) { EXPECT_TRUE(IsSmallPicture(received)); },
         .ExitCode = 0,
         .Error = ""},
        {.Label = "a name that is not UTF-8, in the C locale, is kept byte for byte",
         .Prepare = [](const ScratchFolder& folder) { return folder / "bad-\xff.png"; },
         .Check =
             [](const ScratchFolder& folder, const std::string&) {
                 EXPECT_TRUE(IsSmallPicture(ReadFile(folder / "bad-\xff.png")));
                 EXPECT_EQ(TypeOf(folder / "bad-\xef\xbf\xbd.png"), 0u);
             },
         .ExitCode = 0,
         .Error = ""},
        {.Label = "a full device",
         .Prepare = [](const ScratchFolder& folder) { return FullDevice(folder); },
         .Check = [](const ScratchFolder&, const std::string&) {},
         .ExitCode = 2,
         .Error = "dimmerlin-render: cannot write FULL: No space left on device\n"},
        {.Label = "standard output on a full device",
         .Prepare = [](const ScratchFolder&) { return std::string("-"); },
         .Output = StandardOutput::DevFull,
         .Check = [](const ScratchFolder&, const std::string&) {},
         .ExitCode = 2,
         .Error = "dimmerlin-render: cannot write to standard output: No space left on device\n"},
        {.Label = "standard output closed",
         .Prepare = [](const ScratchFolder&) { return std::string("-"); },
         .Output = StandardOutput::Closed,
         .Check = [](const ScratchFolder&, const std::string&) {},
         .ExitCode = 2,
         .Error = "dimmerlin-render: cannot write to standard output: Bad file descriptor\n"},
    };
    for (const Target& target : targets) {
        SCOPED_TRACE(target.Label);
        ScratchFolder folder;
        const std::string name = target.Prepare(folder);
        // The FIFO's reader is there before the tool starts, and the small picture fits in the
        // FIFO's buffer, so a tool that replaced the FIFO leaves the reader with nothing
        // instead of waiting for ever.
        const int fifoReader =
            target.ReadTargetAsFifo ? open(name.c_str(), O_RDONLY | O_NONBLOCK) : -1;
        std::vector<std::string> arguments = SmallPicture;
        arguments.insert(arguments.end(), {"-o", name});
        const ToolRun run = RunTool(arguments, target.Output);
        const std::string fromFifo = fifoReader >= 0 ? ReadAll(fifoReader) : std::string();
        EXPECT_EQ(run.ExitCode, target.ExitCode);
        std::string error = target.Error;
        if (const std::size_t at = error.find("FULL"); at != std::string::npos) {
            error.replace(at, 4, name);
        }
        EXPECT_EQ(run.Error, error);
        target.Check(folder, target.ReadTargetAsFifo ? fromFifo : run.Output);
        for (const std::string& left : Names(folder.Path())) {
            EXPECT_FALSE(left.starts_with(".")) << "a temporary file was left: " << left;
        }
    }
}

std::string ReadFrom(int descriptor) {
    std::string bytes;
    char buffer[4096];
    for (off_t offset = 0;;) {
        const ssize_t length = pread(descriptor, buffer, sizeof buffer, offset);
        if (length <= 0) {
            return bytes;
        }
        bytes.append(buffer, static_cast<std::size_t>(length));
        offset += length;
    }
}

// `dimmerlin-render --report -o /dev/stdout >> log.json` once replaced the log with the new
// report alone, and with the log deleted made a file named "log.json (deleted)".
TEST(RenderToolTargetsTest, ANameOfStandardOutputAppendsWhereTheShellAppends) {
    const std::vector<std::string> report = {"--report", "--ds", "20", "--dl", "30"};
    std::vector<std::string> toPipe = report;
    toPipe.insert(toPipe.end(), {"-o", "-"});
    const std::string json = RunTool(toPipe, StandardOutput::Pipe).Output;
    ASSERT_FALSE(json.empty());

    const std::function<std::string(const ScratchFolder&)> names[] = {
        [](const ScratchFolder& folder) { return StandardOutputLink(folder); },
        [](const ScratchFolder&) { return std::string("/dev/fd/1"); },
        [](const ScratchFolder&) { return std::string("/proc/self/fd/1"); },
        [](const ScratchFolder& folder) {
            symlink(StandardOutputLink(folder).c_str(), (folder / "x.json").c_str());
            return folder / "x.json";
        },
    };
    for (const bool logDeleted : {false, true}) {
        for (const auto& nameIn : names) {
            ScratchFolder folder;
            const std::string name = nameIn(folder);
            SCOPED_TRACE(name + (logDeleted ? ", log deleted" : ""));
            WriteFile(folder / "log.json", "{\"old\":1}\n");
            const int log = open((folder / "log.json").c_str(), O_RDWR | O_APPEND);
            ASSERT_GE(log, 0);
            if (logDeleted) {
                unlink((folder / "log.json").c_str());
            }
            std::vector<std::string> arguments = report;
            arguments.insert(arguments.end(), {"-o", name});
            const ToolRun run = RunTool(arguments, StandardOutput::Given, log);
            EXPECT_EQ(run.ExitCode, 0) << run.Error;
            EXPECT_EQ(ReadFrom(log), "{\"old\":1}\n" + json);
            close(log);
            for (const std::string& left : Names(folder.Path())) {
                EXPECT_TRUE(left == "log.json" || left == "stdout" || left == "x.json")
                    << "a file was made: " << left;
            }
        }
    }
}

// `-o /dev/stdout > pic.png` and `-o /dev/fd/7 7>pic.png` were refused with "cannot tell which
// kind of picture to write", since the file behind the descriptor is a regular file without a
// known extension. They get a PNG, as -o - does; a descriptor that is not open gets the system's
// word for it.
TEST(RenderToolTargetsTest, ADescriptorsNameGetsAPngWhateverIsBehindIt) {
    ScratchFolder folder;
    const std::string picture = folder / "pic.png";
    struct Case {
        const char* Name;
        int Descriptor; // opened on pic.png for the tool, or -1
    };
    for (const Case& c : {Case{"/dev/stdout", 1}, Case{"/dev/fd/7", 7}, Case{"/dev/fd/1", 1},
                          Case{"/proc/self/fd/7", 7}}) {
        SCOPED_TRACE(c.Name);
        const int file = open(picture.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ASSERT_GE(file, 0);
        std::vector<std::string> arguments = SmallPicture;
        arguments.insert(arguments.end(), {"-o", c.Name});
        const ToolRun run =
            RunTool(arguments, StandardOutput::Pipe, -1, [&] { dup2(file, c.Descriptor); });
        close(file);
        EXPECT_EQ(run.ExitCode, 0) << run.Error;
        EXPECT_TRUE(IsSmallPicture(ReadFile(picture)));
    }
    const ToolRun closed = RunTool({"-o", "/dev/fd/7"}, StandardOutput::Pipe, -1, [] { close(7); });
    EXPECT_EQ(closed.ExitCode, 2);
    EXPECT_EQ(closed.Error, "dimmerlin-render: cannot write /dev/fd/7: Bad file descriptor\n");
    const ToolRun table =
        RunTool({"--sweep", "ds=0:0:1", "-o", "/dev/stdout"}, StandardOutput::Pipe);
    EXPECT_EQ(table.ExitCode, 0) << table.Error;
    EXPECT_EQ(table.Output.substr(0, 6), "ds,dl,");
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"pic.png"});
}

// Every message starts in lower case after the tool's name; the one for a bitmap that did not
// fit in memory began "Not enough memory".
TEST(RenderToolTargetsTest, APictureTooLargeForMemoryIsRefusedInTheToolsWords) {
    if (BuiltWithAddressSanitizer) {
        GTEST_SKIP() << "AddressSanitizer cannot start under a limit of the address space";
    }
    ScratchFolder folder;
    const std::string target = folder / "huge.png";
    const ToolRun run =
        RunTool({"--size", "16384x16384", "-o", target}, StandardOutput::Pipe, -1, [] {
            const rlimit halfAGibibyte{512L << 20, 512L << 20};
            setrlimit(RLIMIT_AS, &halfAGibibyte);
        });
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_EQ(run.Error,
              "dimmerlin-render: not enough memory for a picture of 16384 by 16384 pixels\n");
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{});
}

// --help promises that a failed run leaves no file behind; an interrupted one once left its
// temporary file, and so did every signal but SIGINT, SIGTERM and SIGHUP after that was mended.
TEST(RenderToolTargetsTest, ARunEndedByASignalLeavesNoFileBehind) {
    // Each signal whose default action ends the process, sent as a user or the system would.
    for (const int signalNumber :
         {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGXCPU, SIGVTALRM, SIGPROF,
          SIGPIPE, SIGIO, SIGPWR, SIGRTMIN, SIGRTMAX, SIGABRT, SIGSEGV, SIGBUS}) {
        SCOPED_TRACE(strsignal(signalNumber));
        ScratchFolder folder;
        const std::string target = folder / "sweep.gif";
        std::vector<std::string> arguments = {
            DIMMERLIN_RENDER_PATH, "--animate", "ds=0:300:1", "--bounce", "-o", target};
        std::vector<char*> argv;
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            StartAsAShellWould();
            // Under AddressSanitizer, the sanitizer's own handlers would take SIGSEGV, SIGBUS
            // and SIGABRT sent from outside for faults of the tool's, and report them.
            const char* given = std::getenv("ASAN_OPTIONS");
            const std::string sanitizerOptions =
                std::string(given ? given : "") + ":handle_segv=0:handle_sigbus=0:handle_abort=0";
            setenv("ASAN_OPTIONS", sanitizerOptions.c_str(), 1);
            execv(argv[0], argv.data());
            _exit(127);
        }
        // The signal comes while the temporary file is being written.
        bool written = false;
        for (int wait = 0; wait < 10000 && !written; ++wait) {
            for (const std::string& name : Names(folder.Path())) {
                written = written || name.starts_with(".");
            }
            usleep(1000);
        }
        EXPECT_TRUE(written) << "the tool made no temporary file in 10 seconds";
        kill(child, signalNumber);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signalNumber)
            << "the tool finished before the signal came, or ignored it";
        EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{});
    }
}

// Under `ulimit -f` the tool once died of SIGXFSZ without a word and left its temporary file.
TEST(RenderToolTargetsTest, AFileSizeLimitIsAWriteErrorOfOneLine) {
    ScratchFolder folder;
    const std::string target = folder / "t.png";
    const ToolRun run =
        RunTool({"--animate", "ds=0:300:1", "-o", target}, StandardOutput::Pipe, -1, [] {
            const rlimit fiftyBlocks{50 * 1024, 50 * 1024};
            setrlimit(RLIMIT_FSIZE, &fiftyBlocks);
        });
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_EQ(run.Error, "dimmerlin-render: cannot write " + target + ": File too large\n");
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{});
}

// Becomes nobody in the child, where the tests run as root.
void BecomeNobodyIfRoot() {
    if (geteuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) {
        _exit(126);
    }
}

// The tool as nobody may run it, where the tests run as root. nobody may not enter the build
// tree when it lies in a home folder of mode 700, so it runs a copy of the tool in a folder of
// mode 755 (the tool needs no library of the build tree). Problem says why nobody cannot run
// even the copy; the tests that need it then skip with that reason.
class ToolForNobody {
public:
    ToolForNobody() {
        if (geteuid() != 0) {
            return;
        }
        path = folder / "dimmerlin-render";
        std::filesystem::copy_file(DIMMERLIN_RENDER_PATH, path);
        chmod(folder.Path().c_str(), 0755);
        chmod(path.c_str(), 0755);
        const ToolRun help =
            RunTool({"--help"}, StandardOutput::Pipe, -1, BecomeNobodyIfRoot, path);
        if (help.ExitCode == 126) {
            problem = "cannot become nobody";
        } else if (help.ExitCode != 0) {
            problem = "nobody cannot run the tool copied to " + path + " (exit " +
                      std::to_string(help.ExitCode) +
                      "): " + (help.Error.empty() ? "it cannot start there" : help.Error);
        }
    }

    const std::string& Path() const { return path; }
    const std::string& Problem() const { return problem; }

private:
    ScratchFolder folder;
    std::string path = DIMMERLIN_RENDER_PATH;
    std::string problem;
};

// Run by another user than the file's owner, the tool once replaced a file of mode 444 (in a
// folder that user may write to) and exited 0. Root, who may write any file, still replaces it.
TEST(RenderToolTargetsTest, AProtectedFileIsRefusedToAnotherUser) {
    ScratchFolder folder;
    ASSERT_EQ(chmod(folder.Path().c_str(), 0777), 0);
    const std::string target = folder / "protected.png";
    WriteFile(target, "old");
    ASSERT_EQ(chmod(target.c_str(), 0444), 0);
    std::vector<std::string> arguments = SmallPicture;
    arguments.insert(arguments.end(), {"-o", target});
    // Where the tests run as root, the tool runs as nobody; otherwise as the file's owner, who
    // may not write a file of mode 444 either.
    const ToolForNobody tool;
    if (!tool.Problem().empty()) {
        GTEST_SKIP() << tool.Problem();
    }
    const ToolRun run =
        RunTool(arguments, StandardOutput::Pipe, -1, BecomeNobodyIfRoot, tool.Path());
    ASSERT_NE(run.ExitCode, 126) << "cannot become nobody";
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_EQ(run.Error, "dimmerlin-render: cannot write " + target + ": Permission denied\n");
    EXPECT_EQ(ReadFile(target), "old");
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"protected.png"});
}

// The tool reads symbolic links itself, and so once stepped around the kernel's guard of links
// in folders such as /tmp: a link that another user planted there made it replace whatever the
// link named, the follower's own files included. There a link is followed as the kernel follows
// it: when it is the follower's own or the folder owner's.
TEST(RenderToolTargetsTest, ALinkInASharedFolderIsFollowedOnlyAsTheKernelWould) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "a link of another user's needs root to make; run the tests as root to "
                        "cover this";
    }
    constexpr uid_t Root = 0, Nobody = 65534, Stranger = 4321;
    struct Case {
        const char* Label;
        mode_t FolderMode; // of the folder that holds the link, a folder of root's
        uid_t LinkOwner;
        bool ByNobody;    // the tool runs as nobody, not as root
        bool ThroughLink; // -o names a link in a private folder that leads to the shared one's
        bool Followed;
    };
    const Case cases[] = {
        {"another user's link in a sticky folder open to all", 01777, Nobody, false, false, false},
        {"the same, reached through a link of one's own", 01777, Nobody, false, true, false},
        {"a stranger's link, followed by nobody", 01777, Stranger, true, false, false},
        {"one's own link", 01777, Root, false, false, true},
        {"nobody's own link", 01777, Nobody, true, false, true},
        {"the folder owner's link, followed by nobody", 01777, Root, true, false, true},
        {"another user's link in a folder open to all but not sticky", 0777, Nobody, false, false,
         true},
        {"another user's link in a sticky folder that others may not write", 01775, Nobody, false,
         false, true},
    };
    const ToolForNobody nobodysTool;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Label);
        if (c.ByNobody && !nobodysTool.Problem().empty()) {
            GTEST_SKIP() << nobodysTool.Problem();
        }
        ScratchFolder shared, targets, own;
        // The link's target is anyone's to write, so that only the link decides.
        ASSERT_EQ(chmod(targets.Path().c_str(), 0777), 0);
        const std::string target = targets / "target.png";
        WriteFile(target, "old");
        ASSERT_EQ(chmod(target.c_str(), 0666), 0);
        const std::string link = shared / "link.png";
        ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
        ASSERT_EQ(lchown(link.c_str(), c.LinkOwner, c.LinkOwner), 0);
        ASSERT_EQ(chmod(shared.Path().c_str(), c.FolderMode), 0);
        std::string name = link;
        if (c.ThroughLink) {
            name = own / "mine.png";
            ASSERT_EQ(symlink(link.c_str(), name.c_str()), 0);
        }
        std::vector<std::string> arguments = SmallPicture;
        arguments.insert(arguments.end(), {"-o", name});
        const ToolRun run = c.ByNobody ? RunTool(arguments, StandardOutput::Pipe, -1,
                                                 BecomeNobodyIfRoot, nobodysTool.Path())
                                       : RunTool(arguments, StandardOutput::Pipe);
        if (c.Followed) {
            EXPECT_EQ(run.ExitCode, 0) << run.Error;
            EXPECT_TRUE(IsSmallPicture(ReadFile(target)));
        } else {
            EXPECT_EQ(run.ExitCode, 2);
            EXPECT_EQ(run.Error,
                      "dimmerlin-render: cannot write " + name + ": Permission denied\n");
            EXPECT_EQ(ReadFile(target), "old");
        }
        EXPECT_EQ(TypeOf(link), S_IFLNK);
        EXPECT_EQ(Names(shared.Path()), std::vector<std::string>{"link.png"});
        EXPECT_EQ(Names(targets.Path()), std::vector<std::string>{"target.png"});
    }
}

// The sweep's plot once needed Qt's fonts and a platform plug-in; it is painted over our own
// canvas, so a display named but absent changes nothing.
TEST(RenderToolTargetsTest, APlotIsAPictureOfItsSize) {
    ScratchFolder folder;
    struct Case {
        std::vector<std::string> Arguments;
        std::string Name;
        int Width, Height;
    };
    for (const Case& c :
         {Case{{"--sweep", "ds=0:300:10"}, "plot.png", 800, 500},
          Case{{"--sweep", "dl=5:300:5", "--size", "320x200"}, "small.PNG", 320, 200}}) {
        SCOPED_TRACE(c.Name);
        std::vector<std::string> arguments = c.Arguments;
        arguments.insert(arguments.end(), {"-o", folder / c.Name});
        const ToolRun run = RunTool(arguments, StandardOutput::Pipe, -1, [] {
            setenv("QT_QPA_PLATFORM", "xcb", 1);
            setenv("DISPLAY", ":99999", 1);
        });
        EXPECT_EQ(run.ExitCode, 0);
        EXPECT_EQ(run.Error, "");
        const TBitmap plot = DecodePng(ReadFile(folder / c.Name));
        EXPECT_EQ(plot.Width(), c.Width);
        EXPECT_EQ(plot.Height(), c.Height);
    }
    // The same painting as a vector chart.
    const ToolRun svg =
        RunTool({"--sweep", "ds=0:300:10", "-o", folder / "plot.svg"}, StandardOutput::Pipe);
    EXPECT_EQ(svg.ExitCode, 0) << svg.Error;
    EXPECT_NE(ReadFile(folder / "plot.svg")
                  .find("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                        "width=\"800\" height=\"500\""),
              std::string::npos);
}

// Messages quote what the user gave; a line break or a terminal escape in it once reached the
// terminal as it was.
TEST(RenderToolTargetsTest, MessagesStayOnOneLineWithoutControlBytes) {
    const std::vector<std::string> cases[] = {
        {"--ds", "1\n2", "-o", "x.png"},
        {"-o", "x\ny.jpg"},
        {"--dl", "\x1b[31mred", "-o", "x.png"},
        {"-o", "/nonexistent-folder/\x1b]0;title\x07.png"},
    };
    for (const std::vector<std::string>& arguments : cases) {
        SCOPED_TRACE(arguments[1]);
        const ToolRun run = RunTool(arguments, StandardOutput::Pipe);
        EXPECT_EQ(run.ExitCode, 2);
        ASSERT_TRUE(run.Error.starts_with("dimmerlin-render: ")) << run.Error;
        ASSERT_TRUE(run.Error.ends_with("\n"));
        const std::string line = run.Error.substr(0, run.Error.size() - 1);
        for (const char byte : line) {
            EXPECT_FALSE(static_cast<unsigned char>(byte) < 0x20 || byte == 0x7F) << line;
        }
        EXPECT_NE(line.find('?'), std::string::npos) << line;
    }
}

// `--help > /dev/full` once exited 0 with no word of the lost text.
TEST(RenderToolTargetsTest, HelpThatCannotBeWrittenFails) {
    const ToolRun shown = RunTool({"--help"}, StandardOutput::Pipe);
    EXPECT_EQ(shown.ExitCode, 0);
    EXPECT_NE(shown.Output.find("--animate"), std::string::npos);
    EXPECT_EQ(shown.Error, "");

    const ToolRun full = RunTool({"--help"}, StandardOutput::DevFull);
    EXPECT_EQ(full.ExitCode, 2);
    EXPECT_EQ(full.Error,
              "dimmerlin-render: cannot write to standard output: No space left on device\n");

    const ToolRun closed = RunTool({"--help"}, StandardOutput::Closed);
    EXPECT_EQ(closed.ExitCode, 2);
    EXPECT_EQ(closed.Error,
              "dimmerlin-render: cannot write to standard output: Bad file descriptor\n");
}

// A pseudo-terminal whose far end is read while it is open, as a terminal window would.
class Terminal {
public:
    Terminal() {
        control = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (control < 0 || grantpt(control) != 0 || unlockpt(control) != 0) {
            return;
        }
        path = ptsname(control);
        descriptor = open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        termios raw{};
        if (descriptor >= 0 && tcgetattr(descriptor, &raw) == 0) {
            cfmakeraw(&raw);
            tcsetattr(descriptor, TCSANOW, &raw);
        }
        reader = std::thread([this] {
            for (;;) {
                pollfd ready{control, POLLIN, 0};
                if (poll(&ready, 1, 100) > 0 && (ready.revents & POLLIN)) {
                    char buffer[4096];
                    const ssize_t length = read(control, buffer, sizeof buffer);
                    if (length > 0) {
                        const std::lock_guard lock(mutex);
                        shown.append(buffer, static_cast<std::size_t>(length));
                        continue;
                    }
                }
                if (stopping) {
                    return;
                }
            }
        });
    }
    ~Terminal() {
        stopping = true;
        if (reader.joinable()) {
            reader.join();
        }
        close(descriptor);
        close(control);
    }
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    int Descriptor() const { return descriptor; }
    const std::string& Path() const { return path; }
    // What reached the screen once the writer has finished: the terminal passes its bytes on a
    // moment later, so what is expected is waited for, and nothing counts as nothing only after
    // a quiet moment.
    std::string Shown(bool expectSome) {
        for (int wait = 0; expectSome && wait < 1000 && Received().empty(); ++wait) {
            usleep(10000);
        }
        stopping = true;
        reader.join();
        return shown;
    }

private:
    std::string Received() {
        const std::lock_guard lock(mutex);
        return shown;
    }

    int control = -1;
    int descriptor = -1;
    std::string path;
    std::thread reader;
    std::atomic<bool> stopping{false};
    std::mutex mutex;
    std::string shown;
};

// `dimmerlin-render -o -` in a terminal once wrote the PNG's bytes onto the screen. A picture
// is refused there, as gzip refuses its bytes; text (a table, a report) is shown.
TEST(RenderToolTargetsTest, APictureIsNotWrittenToATerminal) {
    const std::string refusal =
        "dimmerlin-render: will not write a PNG picture to a terminal; "
        "give -o FILE, or redirect standard output to a file or a program\n";
    struct Case {
        const char* Label;
        std::vector<std::string> Arguments; // after SmallPicture's
        bool LinkToTerminal;                // -o names a link to the terminal
        bool Shown;
    };
    const Case cases[] = {
        {"-o -", {"-o", "-"}, false, false},
        {"an animation", {"--animate", "w2l=0:10:5", "-o", "-"}, false, false},
        {"/dev/stdout", {"-o", "/dev/stdout"}, false, false},
        {"a plot to a name that leads to the terminal",
         {"--sweep", "ds=0:10:5", "-o"},
         true,
         false},
        {"a report", {"--report"}, false, true},
        {"a sweep's table", {"--sweep", "ds=0:10:5"}, false, true},
        {"a profile's table", {"--profile"}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Label);
        Terminal terminal;
        ASSERT_GE(terminal.Descriptor(), 0) << "no pseudo-terminal";
        ScratchFolder folder;
        std::vector<std::string> arguments = c.Arguments;
        if (c.LinkToTerminal) {
            ASSERT_EQ(symlink(terminal.Path().c_str(), (folder / "plot.png").c_str()), 0);
            arguments.push_back(folder / "plot.png");
        }
        if (arguments.front() != "--report" && arguments.front() != "--sweep" &&
            arguments.front() != "--profile") {
            arguments.insert(arguments.begin(), SmallPicture.begin(), SmallPicture.end());
        }
        const ToolRun run = RunTool(arguments, StandardOutput::Given, terminal.Descriptor());
        const std::string shown = terminal.Shown(c.Shown);
        if (c.Shown) {
            EXPECT_EQ(run.ExitCode, 0) << run.Error;
            EXPECT_FALSE(shown.empty());
        } else {
            EXPECT_EQ(run.ExitCode, 2);
            EXPECT_EQ(run.Error, refusal);
            EXPECT_EQ(shown, "");
        }
    }
}

// As root, the tool once deleted the device node it was asked to write to and left a PNG in its
// place; a node of our own stands in for /dev/null.
TEST(RenderToolTargetsTest, ADeviceNodeIsWrittenIntoNeverReplaced) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "making a device node needs root; run the tests as root to cover this";
    }
    ScratchFolder folder;
    const std::string node = folder / "null";
    ASSERT_EQ(mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    std::vector<std::string> arguments = SmallPicture;
    arguments.insert(arguments.end(), {"-o", node});
    const ToolRun run = RunTool(arguments, StandardOutput::Pipe);
    EXPECT_EQ(run.ExitCode, 0) << run.Error;
    struct stat info {};
    ASSERT_EQ(lstat(node.c_str(), &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
    EXPECT_EQ(info.st_rdev, makedev(1, 3));
}

} // namespace
} // namespace dimmerlin
