/*
 * Keeps one process per machine root and title. Claim takes a non-blocking exclusive flock on a
 * lock file in the root folder, writes the holder's process number into it, and listens on an
 * abstract Unix socket. A later start calls AskRunningInstanceToShow, which connects and sends
 * "show\n". TakeShowRequest drains every pending connection without blocking and counts only those
 * from the same effective user carrying exactly that request. Both sides derive the socket name
 * from the canonical root and folded title, so they meet only when these agree.
 */
#include "platform/system/running_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/system/ascii_case.h"

namespace platform {
namespace {

constexpr std::string_view kShowRequest = "show\n";
constexpr int kListenBacklog = 4;

// FNV-1a: each byte is xored in and then multiplied; unlike std::hash, its result is fixed, so two
// separate processes compute the same socket name.
std::uint64_t Fnv1a64(std::string_view text) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

std::filesystem::path CanonicalRoot(const MachineRoot& root) {
  std::error_code error;
  // Different spellings of one folder (relative, with "..", through symlinks) hash alike; on error
  // the path is used as given.
  std::filesystem::path canonical = std::filesystem::weakly_canonical(root.hostFolder, error);
  return error ? root.hostFolder : canonical;
}

std::filesystem::path LockFile(const MachineRoot& root, std::string_view title) {
  // The title is folded so titles differing only in case share one lock file, as they share one
  // socket name.
  return root.hostFolder / ("." + FoldAsciiCase(title) + ".instance.lock");
}

// A socket in the abstract namespace: nothing on disk to go stale, and no limit from the length
// of the root folder's path. The name carries a hash of the root and the title.
sockaddr_un SocketAddress(const MachineRoot& root, std::string_view title, socklen_t& length) {
  // Zero-initialising leaves sun_path[0] as NUL, which places the name in the abstract namespace;
  // the name is copied after it without a terminator.
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string key = CanonicalRoot(root).string() + '\n' + FoldAsciiCase(title);
  std::array<char, 64> name{};
  const int written = std::snprintf(name.data(), name.size(), "noctaris-instance-%016llx",
                                    static_cast<unsigned long long>(Fnv1a64(key)));
  std::memcpy(address.sun_path + 1, name.data(), static_cast<std::size_t>(written));
  // Abstract names match by exact length: family field, leading NUL and name bytes. The name is 18
  // prefix characters plus 16 hex digits, so length is offsetof + 35.
  length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + written);
  return address;
}

int OpenListener(const MachineRoot& root, std::string_view title) {
  // Non-blocking, so accept4 in TakeShowRequest returns at once when no connection waits.
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return -1;
  socklen_t length = 0;
  const sockaddr_un address = SocketAddress(root, title, length);
  // bind fails while another process holds the name; Claim then keeps -1 and merely receives no
  // requests.
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0 || ::listen(fd, kListenBacklog) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

bool FromSameUser(int connection) {
  ucred credentials{};
  socklen_t size = sizeof credentials;
  // SO_PEERCRED gives the peer's credentials; if they cannot be read the request is rejected.
  if (::getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0) return false;
  return credentials.uid == ::geteuid();
}

bool ReadsShowRequest(int connection) {
  // The sender writes its request and closes; wait briefly for it, never for long.
  timeval timeout{0, 200000};
  ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  std::array<char, 16> buffer{};
  std::size_t received = 0;
  // Loops because a stream may deliver the request in pieces; stops on end of stream, error or the
  // timeout. The buffer is larger than the request, so extra bytes make the comparison fail.
  while (received < kShowRequest.size()) {
    const ssize_t n = ::recv(connection, buffer.data() + received, buffer.size() - received, 0);
    if (n <= 0) break;
    received += static_cast<std::size_t>(n);
  }
  return std::string_view(buffer.data(), received) == kShowRequest;
}

// The holder's process number in the lock file, for a person looking at the folder; only
// informative, so a failure to write it changes nothing.
void RecordHolder(int lockFd) {
  const std::string pid = std::to_string(::getpid()) + "\n";
  // Truncating first keeps a shorter process number from leaving old digits behind.
  if (::ftruncate(lockFd, 0) != 0) return;
  if (::write(lockFd, pid.data(), pid.size()) < 0) return;
}

}  // namespace

Result<std::unique_ptr<RunningInstance>> RunningInstance::Claim(const MachineRoot& root, std::string_view title) {
  std::error_code error;
  // The error is ignored; open below reports a folder that still does not exist.
  std::filesystem::create_directories(root.hostFolder, error);
  const std::filesystem::path file = LockFile(root, title);
  // O_NOFOLLOW makes open fail when the lock path is a symbolic link; 0600 limits the file to its
  // owner.
  const int lockFd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (lockFd < 0)
    return Status::Failure(StatusCode::IoError, "cannot open " + file.string() + ": " + std::strerror(errno));
  // LOCK_NB makes flock fail at once with EWOULDBLOCK while another open of the file holds the
  // lock.
  if (::flock(lockFd, LOCK_EX | LOCK_NB) != 0) {
    // errno is saved because close may overwrite it.
    const int lockError = errno;
    ::close(lockFd);
    if (lockError == EWOULDBLOCK)
      return Status::Failure(StatusCode::AlreadyExists, std::string(title) + " already runs on this machine");
    return Status::Failure(StatusCode::IoError, "cannot lock " + file.string() + ": " + std::strerror(lockError));
  }
  RecordHolder(lockFd);
  // A listener that failed to open (-1) does not fail the claim; the lock alone announces the
  // program.
  return std::unique_ptr<RunningInstance>(new RunningInstance(lockFd, OpenListener(root, title)));
}

RunningInstance::~RunningInstance() {
  // Closing the lock descriptor releases the announcement for the next start.
  if (listenFd_ >= 0) ::close(listenFd_);
  ::close(lockFd_);
}

bool RunningInstance::TakeShowRequest() {
  if (listenFd_ < 0) return false;
  bool requested = false;
  for (;;) {
    // The loop ends when accept fails, which includes an empty queue on the non-blocking socket.
    const int connection = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) break;
    if (FromSameUser(connection) && ReadsShowRequest(connection)) requested = true;
    ::close(connection);
  }
  return requested;
}

bool AskRunningInstanceToShow(const MachineRoot& root, std::string_view title) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  socklen_t length = 0;
  const sockaddr_un address = SocketAddress(root, title, length);
  // MSG_NOSIGNAL keeps a peer that already closed from raising SIGPIPE here; a short send counts
  // as failure.
  const bool sent = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0 &&
                    ::send(fd, kShowRequest.data(), kShowRequest.size(), MSG_NOSIGNAL) ==
                        static_cast<ssize_t>(kShowRequest.size());
  ::close(fd);
  return sent;
}

}  // namespace platform
