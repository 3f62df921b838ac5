/*
 * Points standard error at an unlinked temporary file while a duplicate keeps the real one, then
 * swaps it back and reads the file. A saved_ of -1 marks both a failed setup and a finished
 * capture, so the destructor may call finish() again.
 */
#include "engine/platform/StderrCapture.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace engine {

StderrCapture::StderrCapture() {
    std::fflush(stderr);
    char name[] = "/tmp/stickduel-stderr-XXXXXX";
    file_ = mkstemp(name);
    if (file_ < 0) return;
    unlink(name);  // gone with its last descriptor
    saved_ = dup(STDERR_FILENO);
    if (saved_ < 0 || dup2(file_, STDERR_FILENO) < 0) {
        if (saved_ >= 0) close(saved_);
        close(file_);
        saved_ = file_ = -1;
    }
}

StderrCapture::~StderrCapture() { finish(); }

std::string StderrCapture::finish() {
    if (saved_ < 0) return {};
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    saved_ = -1;
    std::string caught;
    char buffer[4096];
    ssize_t n = 0;
    // Captured writes moved this descriptor's offset to the end of the output.
    lseek(file_, 0, SEEK_SET);
    while ((n = read(file_, buffer, sizeof buffer)) > 0) caught.append(buffer, size_t(n));
    close(file_);
    file_ = -1;
    return caught;
}

}  // namespace engine
