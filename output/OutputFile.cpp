#include "OutputFile.h"

#include "InterruptCleanup.h"
#include "OneLine.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <utility>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace dimmerlin {

namespace {

// Linux's own limit on the links followed in one name.
constexpr int MaxLinkHops = 40;

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The target of a symbolic link, or an empty string with errno set.
std::string ReadLink(const std::string& path) {
    std::string target(256, '\0');
    for (;;) {
        const ssize_t length = readlink(path.c_str(), target.data(), target.size());
        if (length < 0) {
            return {};
        }
        if (static_cast<std::size_t>(length) < target.size()) {
            target.resize(static_cast<std::size_t>(length));
            return target;
        }
        target.resize(target.size() * 2);
    }
}

// The descriptor number N of a name that denotes one of this process's open descriptors
// ("/dev/fd/N", "/proc/self/fd/N", or any other way to that folder), or -1.
int DescriptorNamed(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return -1;
    }
    const char* first = path.data() + slash + 1;
    const char* last = path.data() + path.size();
    int number = -1;
    const auto [end, error] = std::from_chars(first, last, number);
    if (error != std::errc() || end != last || first == last) {
        return -1;
    }
    // The folder is compared by where it leads, so that "/dev/fd", "/proc/self/fd" and a link
    // to either are all recognised.
    char* folder = realpath(path.substr(0, slash + 1).c_str(), nullptr);
    char* descriptorFolder = realpath("/proc/self/fd", nullptr);
    const bool isDescriptorFolder =
        folder && descriptorFolder && std::strcmp(folder, descriptorFolder) == 0;
    std::free(folder);
    std::free(descriptorFolder);
    return isDescriptorFolder ? number : -1;
}

// Where a name leads through its symbolic links: the first name on the way that is not a link
// (or does not exist), or the first that names one of this process's descriptors, whose links
// are not followed, so that what the shell opened is written into as it was opened. The one
// walk that every kind of target takes, with Linux's own limit on links.
struct LinkWalk {
    std::string Path;
    int Descriptor = -1; // N when the walk reached /dev/fd/N or another name of it
    int Error = 0; // ELOOP after too many links, EACCES at a link that may not be followed, or
                   // the error that reading a link gave
};

// Whether the kernel would follow the link `path`, whose status is `link`, for this process
// (fs.protected_symlinks): in a folder that is sticky and writable by everyone, such as /tmp,
// only a link of the follower's own or of the folder owner's. Anyone may plant a link there, and
// a link planted by another user would otherwise make the follower replace whatever it names.
// The kernel guards only the links it follows itself; this walk reads them with readlink, and
// so keeps the same rule.
bool MayFollowLink(const std::string& path, const struct stat& link) {
    const std::string folder = FolderOf(path);
    struct stat folderInfo {};
    if (stat(folder.empty() ? "." : folder.c_str(), &folderInfo) != 0) {
        return true; // the writing will name the system's reason
    }
    const bool shared = (folderInfo.st_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH);
    return !shared || link.st_uid == geteuid() || link.st_uid == folderInfo.st_uid;
}

LinkWalk FollowLinks(const std::string& name) {
    LinkWalk walk{name};
    for (int hop = 0;; ++hop) {
        if (walk.Descriptor = DescriptorNamed(walk.Path); walk.Descriptor >= 0) {
            return walk;
        }
        struct stat info {};
        if (lstat(walk.Path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return walk;
        }
        if (hop == MaxLinkHops) {
            walk.Error = ELOOP;
            return walk;
        }
        if (!MayFollowLink(walk.Path, info)) {
            // The kernel's own answer to such a link.
            walk.Error = EACCES;
            return walk;
        }
        std::string target = ReadLink(walk.Path);
        if (target.empty()) {
            walk.Error = errno;
            return walk;
        }
        walk.Path = target.starts_with('/') ? std::move(target) : FolderOf(walk.Path) + target;
    }
}

// A socket cannot be opened like a file: a named socket is connected to. Returns -1 with errno set.
int OpenSocket(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof(address.sun_path)) {
        errno = ENAMETOOLONG;
        return -1;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socketDescriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socketDescriptor < 0) {
        return -1;
    }
    if (connect(socketDescriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) !=
        0) {
        const int error = errno;
        close(socketDescriptor);
        errno = error;
        return -1;
    }
    return socketDescriptor;
}

} // namespace

OutputFile::OutputFile(std::string name, FifoReader fifoReader) : name(std::move(name)) {
    if (this->name == "-") {
        descriptor = STDOUT_FILENO;
        return;
    }
    if (this->name.empty()) {
        Fail(ENOENT);
    }
    const LinkWalk walk = FollowLinks(this->name);
    if (walk.Error != 0) {
        Fail(walk.Error);
    }
    if (walk.Descriptor >= 0) {
        descriptor = fcntl(walk.Descriptor, F_DUPFD_CLOEXEC, 0);
        if (descriptor < 0) {
            Fail(errno);
        }
        ownsDescriptor = true;
        return;
    }
    targetPath = walk.Path;
    struct stat info {};
    if (stat(targetPath.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) {
            Fail(EISDIR);
        }
        if (!S_ISREG(info.st_mode)) {
            OpenStraight(info, fifoReader);
            return;
        }
        // A file the user may not write is not theirs to replace, though its folder would let
        // them: they are refused as `cp` and `cat > file` refuse them. Root may write any file,
        // and so replaces it as before.
        if (faccessat(AT_FDCWD, targetPath.c_str(), W_OK, AT_EACCESS) != 0) {
            Fail(errno);
        }
        keepsMode = true;
        keptMode = info.st_mode & 07777;
        keptOwner = info.st_uid;
        keptGroup = info.st_gid;
    } else if (errno != ENOENT) {
        Fail(errno);
    }
    CreateTemporary();
}

void OutputFile::OpenStraight(const struct stat& info, FifoReader fifoReader) {
    ownsDescriptor = true;
    if (S_ISSOCK(info.st_mode)) {
        descriptor = OpenSocket(targetPath);
    } else if (S_ISFIFO(info.st_mode) && fifoReader == FifoReader::Required) {
        descriptor = open(targetPath.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
        if (descriptor < 0 && errno == ENXIO) {
            Fail(OutputFailureReason::NoReader);
        }
        // With a reader there, writes wait for it like any other writer's.
        if (descriptor >= 0 &&
            fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) != 0) {
            Fail(errno);
        }
    } else {
        descriptor = open(targetPath.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    }
    if (descriptor < 0) {
        Fail(errno);
    }
}

void OutputFile::CreateTemporary() {
    // The temporary file goes beside the file that the name finally points to, so that the
    // rename replaces that file and leaves any symbolic link on the way as it is.
    // A short name of our own, so that a target name near the system's length limit still
    // leaves room for it.
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(random()));
        temporaryPath = FolderOf(targetPath) + ".dimmerlin-" + suffix + ".tmp";
        {
            // An interrupt between making the file and registering it would leave it behind.
            const InterruptsHeld held;
            descriptor = open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (descriptor >= 0) {
                temporarySlot = RegisterTemporaryFile(temporaryPath);
            }
        }
        if (descriptor >= 0) {
            ownsDescriptor = true;
            return;
        }
        if (errno != EEXIST) {
            const int error = errno;
            temporaryPath.clear();
            if (keepsMode) {
                // The target exists and may well be writable; what failed is its folder.
                const std::string folder = FolderOf(targetPath);
                Fail(OutputFailureReason::NoNewFile, error, folder.empty() ? "." : folder);
            }
            Fail(error);
        }
    }
    temporaryPath.clear();
    Fail(EEXIST);
}

OutputFile::~OutputFile() {
    if (ownsDescriptor && descriptor >= 0) {
        close(descriptor);
    }
    if (!temporaryPath.empty() && !committed) {
        unlink(temporaryPath.c_str());
    }
    ForgetTemporaryFile(temporarySlot);
}

void OutputFile::Write(const void* data, std::size_t size) {
    if (committed) {
        Fail(EBADF);
    }
    const char* next = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = write(descriptor, next, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail(errno);
        }
        next += written;
        size -= static_cast<std::size_t>(written);
    }
}

void OutputFile::Commit() {
    if (committed) {
        return;
    }
    if (!temporaryPath.empty()) {
        // The file's bytes reach the disk before its name does, so a crash between the two
        // leaves the old file, never an empty new one.
        if (fsync(descriptor) != 0) {
            Fail(errno);
        }
        if (keepsMode) {
            // Only root may give a file away; for anyone else the new file is theirs. The owner
            // comes first because a change of owner clears the set-user-ID bit.
            if (fchown(descriptor, keptOwner, keptGroup) != 0) {
                // Anyone else may still keep the group where they belong to it; failing that,
                // the file is theirs, which is no reason to give up.
                const int ignored = fchown(descriptor, static_cast<uid_t>(-1), keptGroup);
                static_cast<void>(ignored);
            }
            if (fchmod(descriptor, keptMode) != 0) {
                Fail(errno);
            }
        }
    }
    if (ownsDescriptor) {
        // Some file systems report a failed write only when the file is closed.
        const int result = close(descriptor);
        descriptor = -1;
        if (result != 0 && errno != EINTR) {
            Fail(errno);
        }
    }
    if (!temporaryPath.empty() && rename(temporaryPath.c_str(), targetPath.c_str()) != 0) {
        Fail(errno);
    }
    committed = true;
    ForgetTemporaryFile(temporarySlot);
    temporarySlot = -1;
}

bool OutputFile::IsTerminal() const {
    return temporaryPath.empty() && descriptor >= 0 && isatty(descriptor) == 1;
}

void OutputFile::Fail(int error) const {
    Fail(OutputFailureReason::System, error);
}

void OutputFile::Fail(OutputFailureReason reason, int error, std::string folder) const {
    throw OutputFileError(name, reason, error, std::move(folder));
}

namespace {

std::string EnglishMessage(const std::string& name, OutputFailureReason reason, int error,
                           const std::string& folder) {
    std::string because;
    switch (reason) {
    case OutputFailureReason::System:
        because = std::strerror(error);
        break;
    case OutputFailureReason::NoReader:
        because = "no program is reading it";
        break;
    case OutputFailureReason::NoNewFile:
        because = std::string(std::strerror(error)) + " (making the new file in " + folder +
                  " that replaces it)";
        break;
    }
    return OneLine("cannot write " + (name == "-" ? std::string("to standard output") : name) +
                   ": " + because);
}

} // namespace

OutputFileError::OutputFileError(std::string name, OutputFailureReason reason, int systemError,
                                 std::string folder)
    : std::runtime_error(EnglishMessage(name, reason, systemError, folder)), Name(std::move(name)),
      Reason(reason), SystemError(systemError), Folder(std::move(folder)) {}

bool IsStreamName(const std::string& name) {
    if (name == "-") {
        return true;
    }
    const LinkWalk walk = FollowLinks(name);
    struct stat info {};
    return walk.Descriptor >= 0 || (walk.Error == 0 && stat(walk.Path.c_str(), &info) == 0 &&
                                    !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode));
}

} // namespace dimmerlin
