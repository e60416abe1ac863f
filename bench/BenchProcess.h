#pragma once
// What the benchmarks that launch the real game share: finding the binary,
// running it (timed, with its peak memory), a private X display and a
// temporary folder. Header only: the bench folder builds one program per
// *_bench.cpp and nothing else.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace bench {

// $LS_BINARY, else the game built beside this benchmark (BUILD/bench/x -> BUILD/app/little-surgeon).
inline std::string GameBinary() {
  if (const char* env = std::getenv("LS_BINARY"); env && *env) return std::filesystem::exists(env) ? env : "";
  std::error_code ec;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return "";
  const auto bin = self.parent_path().parent_path() / "app" / "little-surgeon";
  return std::filesystem::exists(bin) ? bin.string() : "";
}

inline std::string NoBinaryMessage() {
  return "skipped: no game binary beside the benchmarks (build the little-surgeon target, or set LS_BINARY)";
}

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ls-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

struct Run {
  int exitCode = -1;
  double seconds = 0;   // wall time from launch to exit
  long peakRssKb = 0;   // the child's peak resident size
  long rssAtKb = 0;     // resident size when sampled (RunAndSample)
};

inline pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  for (const std::string& kv : extraEnv) env.push_back(kv);
  std::vector<char*> argv, envp;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  for (const std::string& kv : env) envp.push_back(const_cast<char*>(kv.c_str()));
  argv.push_back(nullptr);
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

inline void Reap(pid_t pid, Run& run) {
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) == pid) {
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.peakRssKb = usage.ru_maxrss;
  }
}

// Runs ARGS to the end.
inline Run RunToEnd(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv = {}) {
  Run run;
  const auto t0 = std::chrono::steady_clock::now();
  const pid_t pid = Spawn(args, extraEnv);
  if (pid < 0) return run;
  Reap(pid, run);
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  return run;
}

inline long ResidentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string key;
  long kb = 0;
  while (status >> key) {
    if (key == "VmRSS:") {
      status >> kb;
      return kb;
    }
    status.ignore(1 << 12, '\n');
  }
  return 0;
}

// Runs ARGS, reads its resident size AFTER seconds in, and waits for it to end.
inline Run RunAndSample(const std::vector<std::string>& args, double after, const std::vector<std::string>& extraEnv = {}) {
  Run run;
  const auto t0 = std::chrono::steady_clock::now();
  const pid_t pid = Spawn(args, extraEnv);
  if (pid < 0) return run;
  std::this_thread::sleep_until(t0 + std::chrono::duration<double>(after));
  run.rssAtKb = ResidentKb(pid);
  Reap(pid, run);
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  return run;
}

// Game time of the last line of a --log file.
inline double LastLogTime(const std::string& file) {
  std::ifstream in(file);
  std::string line, last;
  while (std::getline(in, line))
    if (!line.empty()) last = line;
  return std::atof(last.c_str());
}

// An X display for the window benchmarks: $DISPLAY when set, else a private
// Xvfb at 1280x720 for as long as this object lives. Empty when neither is there.
class Display {
 public:
  Display() {
    if (const char* d = std::getenv("DISPLAY"); d && *d) {
      name_ = d;
      return;
    }
    const std::string xvfb = "/usr/bin/Xvfb";
    if (!std::filesystem::exists(xvfb)) return;
    for (int n = 90; n < 100 && name_.empty(); ++n) {
      const std::string number = std::to_string(n);
      const std::filesystem::path socket = std::filesystem::path("/tmp/.X11-unix") / ("X" + number);
      const std::filesystem::path lock = std::filesystem::path("/tmp") / (".X" + number + "-lock");
      if (std::filesystem::exists(socket) || std::filesystem::exists(lock)) continue;
      std::string display(1, ':');
      display += number;
      pid_ = Spawn({xvfb, display, "-screen", "0", "1280x720x24", "-nolisten", "tcp"}, {});
      if (pid_ < 0) return;
      for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      if (std::filesystem::exists(socket)) {
        name_ = display;
      } else {
        Stop();
      }
    }
  }
  ~Display() { Stop(); }
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;
  const std::string& name() const { return name_; }

 private:
  void Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  std::string name_;
  pid_t pid_ = -1;
};

}  // namespace bench
