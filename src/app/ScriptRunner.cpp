/*
 * Loads a script in full, splits it into lines, and feeds them to the console until one asks for
 * frames, fails or quits. The constructor does the reading and checking; a refusal leaves the
 * runner already finished with status 2. The caller then alternates Next with running the number
 * of frames it returned, until a step says finished.
 */
#include "app/ScriptRunner.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ostream>

#include "platform/core/PrintableText.h"

namespace ringroad {
namespace {

// Closes the descriptor however reading ends.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

std::string ErrnoText() {
  return std::strerror(errno);
}

// Reads the whole script into contents and answers why it cannot, or nothing. Pipes are welcome
// (`--exec <(...)`); devices and folders are not, and reading stops one byte past the limit.
std::string ReadScript(const std::filesystem::path& file, std::string& contents) {
  // Without O_NONBLOCK, opening a pipe that has no writer yet would hang here, before the file's
  // kind can be checked.
  const FileDescriptor fd(open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) return std::string("cannot read the script: ") + ErrnoText();
  struct stat status {};
  if (fstat(fd.get(), &status) != 0) return std::string("cannot read the script: ") + ErrnoText();
  if (S_ISDIR(status.st_mode)) return std::string("cannot read the script: it is a folder");
  if (!S_ISREG(status.st_mode) && !S_ISFIFO(status.st_mode)) {
    return std::string("cannot read the script: it is not a regular file");
  }
  // A pipe's writer may still be starting, so reading waits for it after all.
  fcntl(fd.get(), F_SETFL, fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
  const std::string tooLarge =
      "the script is larger than " + std::to_string(ScriptRunner::kMaxScriptBytes / 1024) + " KiB";
  // Refuses a large regular file before reading it. A pipe's size is not known up front, so the
  // loop below enforces the limit again.
  if (status.st_size > static_cast<off_t>(ScriptRunner::kMaxScriptBytes)) return tooLarge;
  // The extra byte tells a script of exactly 1,048,576 bytes, which is accepted, from a longer
  // one, which fills the buffer completely.
  contents.assign(ScriptRunner::kMaxScriptBytes + 1, '\0');
  std::size_t filled = 0;
  while (filled < contents.size()) {
    const ssize_t got = read(fd.get(), contents.data() + filled, contents.size() - filled);
    if (got == 0) break;
    if (got < 0) {
      // A signal interrupted the read before any data came, so it is simply tried again.
      if (errno == EINTR) continue;
      return std::string("cannot read the script: ") + ErrnoText();
    }
    filled += static_cast<std::size_t>(got);
  }
  if (filled > ScriptRunner::kMaxScriptBytes) return tooLarge;
  contents.resize(filled);
  return {};
}

}  // namespace

ScriptRunner::ScriptRunner(std::filesystem::path file, std::ostream& errors)
    : printableFile_(Printable(file.string())), errors_(errors) {
  std::string contents;
  if (std::string error = ReadScript(file, contents); !error.empty()) {
    Refuse(0, error);
    return;
  }
  std::size_t start = 0;
  // "a\nb\n" gives two lines, with no empty third one. Blank lines in between are kept, so an
  // index plus one is the line number in the file.
  while (start < contents.size()) {
    std::size_t end = contents.find('\n', start);
    if (end == std::string::npos) end = contents.size();
    if (end - start > Console::kMaxLineBytes) {
      Refuse(lines_.size() + 1,
             "the line is longer than " + std::to_string(Console::kMaxLineBytes) +
                 " bytes: " + Printable(std::string_view(contents).substr(start, 60), 40));
      return;
    }
    lines_.push_back(contents.substr(start, end - start));
    start = end + 1;
  }
}

void ScriptRunner::Refuse(std::size_t lineNumber, const std::string& message) {
  errors_ << printableFile_ << ":" << lineNumber << ": " << message << '\n';
  // Drops the lines accepted before the bad one, so none of them can run.
  lines_.clear();
  Finish(2);
}

ScriptRunner::Step ScriptRunner::Finish(int status) {
  finished_ = true;
  exitStatus_ = status;
  return {0, true, status};
}

ScriptRunner::Step ScriptRunner::Next(Console& console) {
  // Calls after the end repeat the same status and run nothing.
  if (finished_) return {0, true, exitStatus_};
  while (next_ < lines_.size()) {
    // Moves on before executing, so after a line that asks for frames the next call resumes at the
    // following line.
    const std::size_t lineNumber = ++next_;
    const CommandResult result = console.Execute(lines_[lineNumber - 1]);
    const std::string where = printableFile_ + ":" + std::to_string(lineNumber) + ": ";
    switch (result.status) {
      case CommandResult::Status::kOk:
        if (result.framesToRun > 0) return {result.framesToRun, false, 0};
        break;
      case CommandResult::Status::kExpectFailed:
        errors_ << where << Printable(result.message, kMaxMessageBytes) << '\n';
        return Finish(1);
      case CommandResult::Status::kError:
        errors_ << where << Printable(result.message, kMaxMessageBytes) << '\n';
        return Finish(2);
      case CommandResult::Status::kQuit:
        return Finish(0);
    }
  }
  return Finish(0);
}

}  // namespace ringroad
