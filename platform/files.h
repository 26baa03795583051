// Files the library leaves on disk. Only one conversion writes one: form
// 0409119's deposit-rate file; every other file of a call is a scratch file
// in memory (scratch_files.h).
#pragma once

#include <string>
#include <string_view>

namespace quarnxml::platform {

// Writes `bytes` to the file `path` (windows-1251 bytes, as the host gives
// them), replacing one that is there: the bytes go to a new file beside it,
// which is then renamed over it, so a failed write leaves neither a
// truncated file nor a lost earlier one. Folders are not created. Fails with
// EFileError "Cannot create file <path>".
void WriteReplacingFile(const std::string &path, std::string_view bytes);

}  // namespace quarnxml::platform
