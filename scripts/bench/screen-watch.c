/* Starts a program on an X display and watches the screen from outside, the
 * same way for any program: when its first window is shown (mapped), when the
 * screen first shows something other than the empty root ("first drawn"), and
 * when it last changed ("settled", counted only when it then stays the same
 * for the rest of the watch). Then the program's memory (resident, and
 * private: heap and anonymous mappings, summed over its process tree) and its
 * CPU use while left alone, with the X server's. Prints one JSON line.
 *   screen-watch [--watch S] [--still S] [--idle S] [--xserver PID] -- PROGRAM ARGS...
 * Built by scripts/bench-peers.sh: cc -O2 -o screen-watch screen-watch.c -lX11 */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dirent.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

/* A window can go between listing it and asking about it: such errors are
 * expected here, and Xlib's default would end the watch. */
static int ignore_x_error(Display* d, XErrorEvent* e) {
    (void)d;
    (void)e;
    return 0;
}

static uint64_t hash_image(XImage* img) {
    uint64_t h = 1469598103934665603ull;
    for (int y = 0; y < img->height; ++y) {
        const unsigned char* row = (const unsigned char*)img->data + (size_t)y * (size_t)img->bytes_per_line;
        const size_t n = (size_t)img->width * (size_t)(img->bits_per_pixel / 8);
        for (size_t i = 0; i < n; i += 4) { /* every pixel, 32 bits at a time */
            uint32_t v;
            memcpy(&v, row + i, 4);
            h = (h ^ (v & 0x00ffffffu)) * 1099511628211ull;
        }
    }
    return h;
}

static uint64_t screen_hash(Display* d, Window root, int w, int h) {
    XImage* img = XGetImage(d, root, 0, 0, (unsigned)w, (unsigned)h, AllPlanes, ZPixmap);
    if (!img) return 0;
    const uint64_t v = hash_image(img);
    XDestroyImage(img);
    return v;
}

static int any_window_shown(Display* d, Window root) {
    Window r, p, *kids = NULL;
    unsigned n = 0;
    int shown = 0;
    if (!XQueryTree(d, root, &r, &p, &kids, &n)) return 0;
    for (unsigned i = 0; i < n && !shown; ++i) {
        XWindowAttributes a;
        if (XGetWindowAttributes(d, kids[i], &a) && a.map_state == IsViewable && a.width > 1 && a.height > 1) shown = 1;
    }
    if (kids) XFree(kids);
    return shown;
}

/* The parent pid of pid, or -1. */
static int parent_of(int pid) {
    char path[64], buf[512];
    snprintf(path, sizeof path, "/proc/%d/stat", pid);
    FILE* f = fopen(path, "r");
    if (!f) return -1;
    const size_t got = fread(buf, 1, sizeof buf - 1, f);
    fclose(f);
    buf[got] = 0;
    const char* close = strrchr(buf, ')');
    int ppid = -1;
    if (close && sscanf(close + 2, "%*c %d", &ppid) != 1) ppid = -1;
    return ppid;
}

/* pid and its descendants. */
static int tree(int pid, int* out, int max) {
    int n = 0;
    out[n++] = pid;
    for (int grow = 1; grow;) {
        grow = 0;
        DIR* proc = opendir("/proc");
        struct dirent* e;
        while (proc && (e = readdir(proc)) && n < max) {
            const int p = atoi(e->d_name);
            if (p <= 0) continue;
            int known = 0, parentKnown = 0;
            const int pp = parent_of(p);
            for (int i = 0; i < n; ++i) {
                if (out[i] == p) known = 1;
                if (out[i] == pp) parentKnown = 1;
            }
            if (!known && parentKnown) out[n++] = p, grow = 1;
        }
        if (proc) closedir(proc);
    }
    return n;
}

static long field_kb(const char* file, const char* key) {
    FILE* f = fopen(file, "r");
    if (!f) return 0;
    char line[256];
    long v = 0;
    const size_t k = strlen(key);
    while (fgets(line, sizeof line, f))
        if (strncmp(line, key, k) == 0) {
            v = atol(line + k);
            break;
        }
    fclose(f);
    return v;
}

static long long cpu_ticks(int pid) {
    char path[64], buf[1024];
    snprintf(path, sizeof path, "/proc/%d/stat", pid);
    FILE* f = fopen(path, "r");
    if (!f) return 0;
    const size_t got = fread(buf, 1, sizeof buf - 1, f);
    fclose(f);
    buf[got] = 0;
    const char* close = strrchr(buf, ')');
    unsigned long long ut = 0, st = 0;
    if (!close || sscanf(close + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu", &ut, &st) != 2) return 0;
    return (long long)(ut + st);
}

static long long tree_ticks(const int* pids, int n) {
    long long t = 0;
    for (int i = 0; i < n; ++i) t += cpu_ticks(pids[i]);
    return t;
}

int main(int argc, char** argv) {
    double watch = 8, still = 1, idle = 10;
    int xserver = 0, i = 1;
    for (; i < argc && strcmp(argv[i], "--") != 0; ++i) {
        if (i + 1 >= argc) break;
        if (!strcmp(argv[i], "--watch")) watch = atof(argv[++i]);
        else if (!strcmp(argv[i], "--still")) still = atof(argv[++i]);
        else if (!strcmp(argv[i], "--idle")) idle = atof(argv[++i]);
        else if (!strcmp(argv[i], "--xserver")) xserver = atoi(argv[++i]);
    }
    if (i >= argc - 1) {
        fprintf(stderr, "usage: screen-watch [--watch S] [--still S] [--idle S] [--xserver PID] -- PROGRAM ARGS...\n");
        return 2;
    }
    char** cmd = argv + i + 1;
    Display* d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "screen-watch: cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(ignore_x_error);
    const Window root = DefaultRootWindow(d);
    const int w = DisplayWidth(d, DefaultScreen(d)), h = DisplayHeight(d, DefaultScreen(d));
    const uint64_t empty = screen_hash(d, root, w, h);

    const double t0 = now();
    const pid_t child = fork();
    if (child == 0) {
        setpgid(0, 0);
        /* The program's own output would mix with the result line. */
        FILE* quiet = fopen("/dev/null", "w");
        if (quiet) dup2(fileno(quiet), 1);
        execvp(cmd[0], cmd);
        _exit(127);
    }
    setpgid(child, child);
    double shown = -1, drawn = -1, lastChange = -1, end = t0 + watch;
    uint64_t last = empty;
    int exited = 0, status = 0;
    while (now() < end) {
        const double t = now() - t0;
        if (shown < 0 && any_window_shown(d, root)) shown = t;
        const uint64_t v = screen_hash(d, root, w, h);
        if (v != last) {
            last = v;
            lastChange = t;
            if (drawn < 0 && v != empty) drawn = t;
        }
        if (waitpid(child, &status, WNOHANG) == child) {
            exited = 1;
            break;
        }
        usleep(4000);
    }
    const double watched = now() - t0;
    const int settled = !exited && drawn >= 0 && watched - lastChange >= still;

    int pids[256];
    long rss = 0, anon = 0;
    double cpu = -1, xcpu = -1;
    if (!exited) {
        const int n = tree(child, pids, 256);
        for (int k = 0; k < n; ++k) {
            char path[64];
            snprintf(path, sizeof path, "/proc/%d/status", pids[k]);
            rss += field_kb(path, "VmRSS:");
            snprintf(path, sizeof path, "/proc/%d/smaps_rollup", pids[k]);
            anon += field_kb(path, "Anonymous:");
        }
        const long tck = sysconf(_SC_CLK_TCK);
        const long long a0 = tree_ticks(pids, n), x0 = xserver ? cpu_ticks(xserver) : 0;
        const double s0 = now();
        usleep((useconds_t)(idle * 1e6));
        const double span = now() - s0;
        cpu = 100.0 * (double)(tree_ticks(pids, n) - a0) / (double)tck / span;
        if (xserver) xcpu = 100.0 * (double)(cpu_ticks(xserver) - x0) / (double)tck / span;
        kill(-child, SIGTERM);
        for (int k = 0; k < 40 && waitpid(child, &status, WNOHANG) != child; ++k) usleep(50000);
        kill(-child, SIGKILL);
        waitpid(child, &status, 0);
    }
    printf("{\"shown\":%.3f,\"firstDrawn\":%.3f,\"settled\":%.3f,\"rssMB\":%.1f,\"privateMB\":%.1f,"
           "\"idleCpu\":%.2f,\"idleCpuX\":%.2f,\"exited\":%d}\n",
           shown, drawn, settled ? lastChange : -1.0, rss / 1024.0, anon / 1024.0, cpu, xcpu, exited);
    XCloseDisplay(d);
    return 0;
}
