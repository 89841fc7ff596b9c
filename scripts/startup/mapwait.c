/* Starts a program and reports, in milliseconds, the time from exec to the
 * first top-level window it maps on the X display, and its peak resident
 * memory (VmHWM) at that moment.  Then ends the program.
 *
 *   mapwait <program> [args...]   -> "<ms> <kB>" on standard output
 */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static long peak_kb(pid_t pid) {
  char path[64], line[256];
  snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
  FILE* f = fopen(path, "r");
  long kb = -1;
  if (!f) return kb;
  while (fgets(line, sizeof line, f))
    if (strncmp(line, "VmHWM:", 6) == 0) kb = strtol(line + 6, NULL, 10);
  fclose(f);
  return kb;
}

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: mapwait <program> [args...]\n");
    return 2;
  }
  Display* d = XOpenDisplay(NULL);
  if (!d) {
    fprintf(stderr, "mapwait: cannot open the display\n");
    return 2;
  }
  XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
  XSync(d, False);
  const double start = now_ms();
  pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  int fd = ConnectionNumber(d);
  double mapped = -1;
  while (mapped < 0 && now_ms() - start < 20000) {
    while (XPending(d)) {
      XEvent e;
      XNextEvent(d, &e);
      if (e.type == MapNotify && !e.xmap.override_redirect) {
        mapped = now_ms();
        break;
      }
    }
    if (mapped >= 0) break;
    fd_set fds;
    FD_ZERO(&fds);
    FD_SET(fd, &fds);
    struct timeval tv = {0, 10000};
    select(fd + 1, &fds, NULL, NULL, &tv);
    int status;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      fprintf(stderr, "mapwait: %s ended before showing a window\n", argv[1]);
      return 1;
    }
  }
  const long kb = peak_kb(pid);
  kill(pid, SIGTERM);
  waitpid(pid, NULL, 0);
  if (mapped < 0) {
    fprintf(stderr, "mapwait: no window within 20 s\n");
    return 1;
  }
  printf("%.1f %ld\n", mapped - start, kb);
  return 0;
}
