/*
 * Writes the bytes to a uniquely named temporary file in the target's own folder and renames it
 * over the target after a complete write and close, removing the temporary file if a step fails.
 */
#include "platform/files.h"

#include <cstdio>

#include "platform/errors.h"
#include "platform/guid.h"

#if defined(_WIN32)
#include <windows.h>
#endif

namespace quarnxml::platform {
namespace {

bool RenameOver(const std::string &from, const std::string &to) {
#if defined(_WIN32)
    return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
    return std::rename(from.c_str(), to.c_str()) == 0;
#endif
}

}  // namespace

void WriteReplacingFile(const std::string &path, std::string_view bytes) {
    // A name of its own, so that two calls writing one folder do not share it.
    const std::string temporary = path + "." + NewGuidText() + ".tmp";
    std::FILE *f = std::fopen(temporary.c_str(), "wb");
    if (!f) throw EFileError("Cannot create file " + path);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Buffered bytes may reach the disk only at fclose, so its result counts as much as that of
    // fwrite.
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed || !RenameOver(temporary, path)) {
        std::remove(temporary.c_str());
        throw EFileError("Cannot create file " + path);
    }
}

}  // namespace quarnxml::platform
