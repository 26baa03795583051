/* Preloaded into the host by host_test.sh: read() fails with EIO once the
   bytes read so far reach QUARNXML_READ_FAILS_AT, as a disk or a pipe that
   breaks part way through a report would. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdlib.h>
#include <unistd.h>

static long long passed = 0;

ssize_t read(int fd, void *buffer, size_t bytes) {
    static ssize_t (*next)(int, void *, size_t) = NULL;
    const char *at = getenv("QUARNXML_READ_FAILS_AT");
    if (!next) next = (ssize_t (*)(int, void *, size_t))dlsym(RTLD_NEXT, "read");
    if (at) {
        const long long limit = atoll(at);
        if (passed >= limit) {
            errno = EIO;
            return -1;
        }
        if ((long long)bytes > limit - passed) bytes = (size_t)(limit - passed);
    }
    const ssize_t got = next(fd, buffer, bytes);
    if (got > 0) passed += got;
    return got;
}

ssize_t __read_chk(int fd, void *buffer, size_t bytes, size_t size) {
    (void)size;
    return read(fd, buffer, bytes);
}
