#pragma once

#include "ByteSink.h"

#include <stdexcept>
#include <string>

#include <sys/stat.h>

namespace dimmerlin {

// Why a file could not be written: the system's own reason, or one of ours. A window words ours
// in its user's language from the reason and its fields.
enum class OutputFailureReason {
    System,    // the system's error, SystemError
    NoReader,  // a FIFO that no program is reading
    NoNewFile, // the system's SystemError while making, in Folder, the file that replaces NAME
};

// Raised when a file cannot be opened, written or put in place. what() is one English line,
// "cannot write NAME: REASON", with the system's own wording of its errors.
class OutputFileError : public std::runtime_error {
public:
    OutputFileError(std::string name, OutputFailureReason reason, int systemError,
                    std::string folder = {});

    std::string Name; // as given; "-" is standard output
    OutputFailureReason Reason;
    int SystemError; // an errno value, 0 for NoReader
    std::string Folder;
};

// What opening a FIFO does when no program is reading it: wait for one, as a shell's `cat > fifo`
// does, or fail at once, as a window must, which cannot hang for a reader that may never come.
enum class FifoReader { WaitFor, Required };

// The file that a picture or a table is written to, named by the bytes the user gave, in any
// locale.
//
// - "-" is standard output, written straight.
// - A name of one of the process's open descriptors (/dev/stdout, /dev/stderr, /dev/fd/N,
//   /proc/self/fd/N, or a symbolic link to one) is written straight into that descriptor as it
//   was opened, appending where the shell appends; the file behind it is never replaced.
// - An existing target that is not a regular file (a device such as /dev/null, a FIFO or a
//   socket) is written straight: it is never deleted or replaced. Like any writer, opening a
//   FIFO waits until it has a reader.
// - A regular file that the user may not write (mode 444, say) is refused with "Permission
//   denied", as `cp` refuses it, though its folder would allow replacing it; root may write any
//   file and replaces it.
// - A regular file, or a name that does not exist yet, is written to a temporary file in the
//   same folder, which Commit renames over the target: a failed or abandoned write leaves the
//   old file untouched and no partial one. The new file keeps the replaced file's permission
//   bits (and its owner and group where the system allows); hard links to the old file keep
//   the old contents.
// - A symbolic link is followed, at most 40 in a row: the file it points to is replaced, the link
//   stays a link. In a folder that is sticky and writable by everyone (/tmp), a link is followed
//   only when it is the user's own or the folder owner's, as the kernel follows links there;
//   another's is refused with "Permission denied".
//
// Every failure throws OutputFileError. Destroyed without Commit, the temporary file is removed;
// so it is on an interrupt, where the program has called RemoveTemporaryFilesOnInterrupt.
class OutputFile : public ByteSink {
public:
    explicit OutputFile(std::string name, FifoReader fifoReader = FifoReader::WaitFor);
    ~OutputFile() override;

    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void Write(const void* data, std::size_t size) override;

    // Puts the written bytes in place. Nothing may be written afterwards.
    void Commit();

    // Whether the bytes go straight to a terminal, where a picture's bytes do not belong.
    bool IsTerminal() const;

private:
    void OpenStraight(const struct stat& info, FifoReader fifoReader);
    void CreateTemporary();
    [[noreturn]] void Fail(int error) const;
    [[noreturn]] void Fail(OutputFailureReason reason, int error = 0,
                           std::string folder = {}) const;

    std::string name;
    std::string targetPath;    // where the temporary file goes on Commit, links resolved
    std::string temporaryPath; // empty when writing straight into the target
    int temporarySlot = -1;    // registered for removal on interrupt
    int descriptor = -1;
    bool ownsDescriptor = false;
    bool keepsMode = false;
    unsigned keptMode = 0;
    unsigned keptOwner = 0;
    unsigned keptGroup = 0;
    bool committed = false;
};

// Whether OutputFile writes into what the name names rather than replacing a file: "-", a name
// of a descriptor (open or not, through any links), a device, a FIFO or a socket. Such a target
// is a stream, whose name has no extension that tells the kind of file to write.
bool IsStreamName(const std::string& name);

} // namespace dimmerlin
